#include "qt/history/history_entry.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <exception>

#include "qt/modules/module_entries.h"
#include "windows/window_names.h"

namespace virav {

HistoryEntry::HistoryEntry(std::filesystem::path file, std::string classAddress,
                           std::vector<std::filesystem::path> moduleFolders)
    : file_(std::move(file)), classAddress_(std::move(classAddress)), moduleFolders_(std::move(moduleFolders)) {
    qApp->installEventFilter(this);
}

HistoryEntry::~HistoryEntry() {
    qApp->removeEventFilter(this);
}

bool HistoryEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->objectName() == QLatin1String(window_names::kSelectionDialog)) {
            Offer(widget);
        }
    }
    return false;
}

void HistoryEntry::Offer(QWidget* dialog) {
    if (dialog->findChild<QAction*>(QLatin1String(kActionName), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* action = new QAction(QStringLiteral("History..."), dialog);
    action->setObjectName(QLatin1String(kActionName));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, dialog, [this, dialog] { OpenHistory(dialog); });
    dialog->addAction(action);
    dialog->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void HistoryEntry::OpenHistory(QWidget* dialog) {
    if (window_ != nullptr) {
        window_->close();
    }
    try {
        auto* open = LoadModuleFunction<OpenHistoryWindowEntry>(kHistoryWindowModule, kOpenHistoryWindowEntry,
                                                                moduleFolders_);
        // Read afresh each time, so that the sitting just marked is in it.
        window_ = open(file_, dialog, classAddress_);
    } catch (const std::exception& failure) {
        // Not modal: the dialog's logic goes on, and a test finds the box by its name.
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("History"),
                                    QStringLiteral("The History window cannot be opened: %1.")
                                        .arg(QString::fromStdString(failure.what())),
                                    QMessageBox::Ok, dialog);
        box->setObjectName(QLatin1String(kProblemName));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

}  // namespace virav
