#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <string>
#include <vector>

#include "qt/module_loader.h"

class QEvent;
class QWidget;

namespace virav {

// The way from the selection dialog to the History window, laid over the dialog without touching its design:
// Ctrl+H and a "History..." entry in the dialog's context menu. It watches for the dialog's widget to be shown
// (End makes a new one for each test), so it needs nothing from the binder or the dialog's logic; the key and
// the right click never become events of the dialog's model. The window is in a module of its own
// (qt/modules/), loaded when it is first opened; a module that cannot be loaded is said in a message box over
// the dialog.
class HistoryEntry final : public QObject {
  public:
    // Watches every widget of the application; `file` is the history the window reads, `classAddress` the
    // class database where there is one; the window's module is looked for in `moduleFolders`.
    explicit HistoryEntry(std::filesystem::path file, std::string classAddress = {},
                          std::vector<std::filesystem::path> moduleFolders = ModuleFolders());
    ~HistoryEntry() override;

    // Opens the window over `dialog`, closing the one open.
    void OpenHistory(QWidget* dialog);
    QWidget* OpenWindow() const { return window_; }

    static constexpr const char* kActionName = "HistoryAction";
    // The message box that says the window cannot be opened.
    static constexpr const char* kProblemName = "HistoryProblem";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Offer(QWidget* dialog);

    std::filesystem::path file_;
    std::string classAddress_;
    std::vector<std::filesystem::path> moduleFolders_;
    QPointer<QWidget> window_;
};

}  // namespace virav
