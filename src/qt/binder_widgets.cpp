// The binder's part that makes the widgets: a top-level widget for each window as it loads, and a widget of
// the right kind for each of its controls, wired to deliver what the candidate does.

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "qt/binder.h"
#include "qt/binder_views.h"
#include "qt/control_widgets.h"
#include "qt/text_codec.h"
#include "qt/text_panel.h"
#include "qt/widget_style.h"
#include "qt/window_widget.h"
#include "windows/window_names.h"

namespace virav {
namespace {

// Labels, images and lines are drawn on the window itself on the platform the designs come from, so they lie
// under every control that is a window of its own, whatever the design order.
bool IsLightweight(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line;
}

int SelectedRow(const QListWidget& list) {
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A multi-line text box that the candidate cannot tab to only shows its text: the selection dialog's titles,
// the tutorial, a confirmation's message. It is painted as a panel rather than made a text editor, which lays
// out a text document and builds a scroll area for it; the first frame of the program draws three of them.
// The kind of widget is settled when it is made: a box the logic later lets the candidate tab to stays a
// panel.
bool ShowsTextOnly(const Control& control) {
    return control.kind == ControlKind::TextBox && control.multiLine && !control.tabStop;
}

}  // namespace

std::unique_ptr<WindowView> Binder::CreateView(Window& window) {
    auto view = std::make_unique<WindowView>();
    view->serial = nextSerial_++;
    view->model = &window;
    view->name = window.DesignName();
    const std::uint64_t serial = view->serial;
    view->fittedFrame = frameMargins_;
    view->mapping = WindowMapping(window, frameMargins_);
    const Control standard;
    const ApplicationFontWhileMaking designFace(
        ControlFont(standard.fontName, standard.fontSize * view->mapping.scale, standard.bold));
    view->widget = new WindowWidget({
        .onMouse = [this, serial](EventKind kind) { Deliver(serial, "", kind); },
        .onKey =
            [this, serial](QKeyEvent& event) {
                const bool reported = forwardedKey_.event == &event &&
                                      forwardedKey_.timestamp == event.timestamp() &&
                                      forwardedKey_.key == event.key();
                forwardedKey_ = {};
                if (!reported) {
                    DeliverKey(serial, "", event);
                }
            },
        .onCloseRequest = [this, serial] { CloseRequested(serial); },
        .onMovedByCandidate = [this, serial] { MovedByCandidate(serial); },
        .onStateChanged = [this, serial] { StateChanged(serial); },
    });
    view->widget->setObjectName(QString::fromStdString(view->name));
    view->widget->setAttribute(Qt::WA_QuitOnClose, false);
    if (view->name == window_names::kBackdrop) {
        MakeBackdrop(*view->widget);
    }
    // A window that belongs to another is a dialog of it: the X11 window systems honour a transient parent
    // (KeepBackdropBelow) only for dialogs and tool windows. The paging buttons are a helper of the
    // references window rather than a window to switch to, and task switchers leave a tool window out.
    if (view->name == window_names::kPagingDialog) {
        view->widget->setWindowFlags(Qt::Tool);
    } else if (!window.owner.empty()) {
        view->widget->setWindowFlags(Qt::Dialog);
    }
    for (const auto& control : window.Controls()) {
        CreateControlView(*view, *control);
    }
    StackLightweightControlsBelow(*view);
    return view;
}

void Binder::CreateControlView(WindowView& view, Control& control) {
    auto controlView = std::make_unique<ControlView>();
    controlView->model = &control;
    controlView->mapping = &view.mapping;
    const std::uint64_t serial = view.serial;
    const std::string name = control.designName;
    const auto forwardMouse = [this, serial, name](EventKind kind) { Deliver(serial, name, kind); };
    QWidget* parent = view.widget;
    QWidget* keySource = nullptr;  // where the control's key presses arrive

    switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::PictureBox:
        case ControlKind::Image: {
            auto* label = new QLabel(parent);
            new MouseForwarder(label, forwardMouse, true);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            controlView->widget = label;
            break;
        }
        case ControlKind::TextBox:
        case ControlKind::RichTextBox:
            if (ShowsTextOnly(control)) {
                auto* panel = new TextPanel(parent);
                new MouseForwarder(panel, forwardMouse, true);
                controlView->widget = panel;
            } else if (control.kind == ControlKind::RichTextBox || control.multiLine) {
                auto* edit = new QPlainTextEdit(parent);
                edit->setReadOnly(true);
                edit->document()->setDocumentMargin(kTextBoxMargin);
                // Texts wrap at the box's width. A plain text box has no scroll bars, as designed; a rich
                // text box shows one when a long question needs it.
                edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                if (control.kind == ControlKind::TextBox) {
                    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                } else {
                    // Copying is not allowed: the question and its answers can be neither selected nor
                    // copied with the mouse (no selection, no context menu) nor with the keyboard. The box
                    // still scrolls, and its key presses still reach the keyboard lock.
                    edit->setTextInteractionFlags(Qt::NoTextInteraction);
                    edit->setContextMenuPolicy(Qt::NoContextMenu);
                    edit->viewport()->setCursor(Qt::ArrowCursor);
                }
                // A rich text box takes no mouse input of its own, so its clicks stop at it rather than
                // reaching the window behind; its scroll bar and the mouse wheel still scroll it.
                new MouseForwarder(edit->viewport(), forwardMouse, control.kind == ControlKind::RichTextBox);
                controlView->widget = edit;
            } else {
                auto* edit = new QLineEdit(parent);
                edit->setReadOnly(true);
                new MouseForwarder(edit, forwardMouse, false);
                controlView->widget = edit;
            }
            break;
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, button,
                             [forwardMouse] { forwardMouse(EventKind::Click); });
            controlView->widget = button;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            QObject::connect(combo, &QComboBox::activated, combo, [this, serial, name, combo](int index) {
                // Choosing the entry already current leaves a typed text standing; the choice replaces it.
                {
                    const QSignalBlocker blocker(combo);
                    combo->setEditText(combo->itemText(index));
                }
                Deliver(serial, name, EventKind::Click, [index](Control& model, Control& applied) {
                    model.selected = index;
                    if (ValidIndex(index, model.items)) {
                        model.text = model.items[static_cast<std::size_t>(index)];
                    }
                    applied.selected = model.selected;
                    applied.text = model.text;
                });
            });
            QObject::connect(
                combo->lineEdit(), &QLineEdit::textEdited, combo, [this, serial, name](const QString& text) {
                    // Typing replaces whatever entry was chosen.
                    Deliver(serial, name, EventKind::Change, [&text](Control& model, Control& applied) {
                        model.text = ToWindows1252(text);
                        model.selected = -1;
                        applied.text = model.text;
                        applied.selected = model.selected;
                    });
                });
            controlView->widget = combo;
            keySource = combo->lineEdit();
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            const InputWriter readSelection = [list](Control& model, Control& applied) {
                model.selected = SelectedRow(*list);
                applied.selected = model.selected;
            };
            QObject::connect(
                list, &QListWidget::itemSelectionChanged, list,
                [this, serial, name, readSelection] { WriteInput(serial, name, readSelection); });
            new MouseForwarder(
                list->viewport(),
                [this, serial, name, readSelection](EventKind kind) {
                    Deliver(serial, name, kind, readSelection);
                },
                false);
            controlView->widget = list;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setRange(0, 100);
            bar->setTextVisible(false);
            new MouseForwarder(bar, forwardMouse, true);
            controlView->widget = bar;
            break;
        }
        case ControlKind::Line:
            controlView->widget = new LineWidget(parent);
            break;
        case ControlKind::Timer: {
            auto* timer = new QTimer(view.widget);
            timer->setObjectName(QString::fromStdString(name));
            timer->setTimerType(Qt::PreciseTimer);
            // Qt never lets a timer fire again while its previous timeout is still running (in a message box,
            // say); a tick queued as an ordinary event is handled inside the box's event loop like any other.
            QObject::connect(timer, &QTimer::timeout, &queue_, [this, serial, name] {
                QMetaObject::invokeMethod(
                    &queue_, [this, serial, name] { TimerTick(serial, name); }, Qt::QueuedConnection);
            });
            controlView->timer = timer;
            break;
        }
        case ControlKind::SysInfo:
            break;
    }

    if (controlView->widget != nullptr) {
        controlView->widget->setObjectName(QString::fromStdString(name));
        controlView->ownFocusPolicy = controlView->widget->focusPolicy();
        if (control.kind != ControlKind::Line) {
            new KeyForwarder(keySource != nullptr ? keySource : controlView->widget,
                             [this, serial, name](QKeyEvent& event) {
                                 forwardedKey_ = {&event, event.timestamp(), event.key()};
                                 DeliverKey(serial, name, event);
                             });
        }
    }
    view.byName.emplace(name, controlView.get());
    view.controls.push_back(std::move(controlView));
}

void Binder::StackLightweightControlsBelow(WindowView& view) {
    for (auto control = view.controls.rbegin(); control != view.controls.rend(); ++control) {
        if ((*control)->widget != nullptr && IsLightweight((*control)->model->kind)) {
            (*control)->widget->lower();
        }
    }
}

}  // namespace virav
