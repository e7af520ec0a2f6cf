#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace virav {

class PrinterPort;

// The parts of the program that bring in large libraries of their own are modules, opened when first needed
// (module_loader.h), so that start-up loads neither: the History window with its charts (Qt Charts, and with
// it OpenGL) and the desktop printer (Qt Print Support). Each module exports one C function, declared here for
// both sides.

inline constexpr const char* kHistoryWindowModule = "virav-history-window.so";
inline constexpr const char* kOpenHistoryWindowEntry = "virav_open_history_window";
// Opens the History window over `parent` (HistoryWindow::Open): the report of `file`, with the class's tab
// where `classAddress` names a class database.
using OpenHistoryWindowEntry = QWidget*(const std::filesystem::path& file, QWidget* parent,
                                        const std::string& classAddress);

inline constexpr const char* kPrinterModule = "virav-printer.so";
inline constexpr const char* kMakePrinterPortEntry = "virav_make_printer_port";
// A new port to the desktop's default printer (QtPrinterPort); the caller owns it.
using MakePrinterPortEntry = PrinterPort*();

}  // namespace virav
