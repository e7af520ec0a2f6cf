// The History window as a module: Qt Charts is loaded when the window is first opened, not at start-up.
#include "qt/history/history_window.h"
#include "qt/modules/module_entries.h"

extern "C" __attribute__((visibility("default"))) QWidget* virav_open_history_window(
    const std::filesystem::path& file, QWidget* parent, const std::string& classAddress) {
    return virav::HistoryWindow::Open(file, parent, classAddress);
}

// The compiler checks the entry against the type the program calls it by.
static_assert(std::is_same_v<decltype(virav_open_history_window), virav::OpenHistoryWindowEntry>);
