// The binder's part that shows, hides, restores and stacks windows as the logic says.

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "qt/binder.h"
#include "qt/binder_views.h"
#include "windows/window_names.h"

namespace virav {

void Binder::ShowWindow(WindowView& view) {
    // A window the logic shows comes up as the logic says, whatever the candidate did with it before.
    if (view.widget->isMinimized()) {
        view.widget->setWindowState(view.widget->windowState() & ~Qt::WindowMinimized);
    }
    view.model->minimised = false;
    view.minimised = false;
    if (view.model->state == WindowState::Maximised) {
        view.widget->showMaximized();
    } else {
        view.widget->show();
    }
    view.visible = true;
    view.state = view.model->state;
}

void Binder::ApplyVisibility(WindowView& view) {
    const Window& model = *view.model;
    if (!model.visible) {
        if (view.visible) {
            view.widget->hide();
            view.visible = false;
        }
        return;
    }
    if (!view.visible) {
        ShowWindow(view);
        return;
    }
    // The logic brings back a window the candidate minimised (a figure chosen again, a click on the
    // backdrop): restored to its state and in front, with the keyboard focus.
    if (view.minimised && !model.minimised) {
        view.minimised = false;
        if (model.state == WindowState::Maximised) {
            view.widget->showMaximized();
        } else {
            view.widget->showNormal();
        }
        view.state = model.state;
        view.widget->raise();
        view.widget->activateWindow();
        return;
    }
    if (model.state != view.state) {
        if (model.state == WindowState::Maximised) {
            view.widget->showMaximized();
        } else {
            view.widget->showNormal();
            ApplyWindowGeometry(*view.widget, model, view.mapping, ScreenPosition(view));
            view.rect = model.rect;
            view.fixedBorder = model.fixedBorder;
        }
        view.state = model.state;
    }
}

// The backdrop covers the whole screen and lies under every other window of the program, whatever the
// candidate clicks: it keeps to the bottom of the stack by itself (see MakeBackdrop), and every other window
// is transient for it, which the window systems that stack by transient parents (Wayland, say) keep above it.
// A window that belongs to another (Window::owner: the exam window's dialogs, the paging buttons) is
// transient for that one instead, so that the window system keeps it above its owner whatever the candidate
// clicks; the owner is transient for the backdrop in turn. A window gets its transient parent before it is
// first shown, when the window system reads it.
void Binder::KeepBackdropBelow() {
    WindowView* backdrop = nullptr;
    for (const auto& view : views_) {
        if (view->name == window_names::kBackdrop) {
            backdrop = view.get();
        }
    }
    if (backdrop == nullptr) {
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (backdrop->widget->geometry() != screen->geometry()) {
            backdrop->widget->setGeometry(screen->geometry());
        }
    }
    backdrop->widget->winId();  // its window, for the others to be transient for
    QWindow* const backdropWindow = backdrop->widget->windowHandle();
    for (const auto& view : views_) {
        if (view.get() == backdrop || !view->model->visible) {
            continue;
        }
        QWindow* below = backdropWindow;
        for (const auto& owner : views_) {
            if (owner->name == view->model->owner && owner.get() != view.get()) {
                owner->widget->winId();
                below = owner->widget->windowHandle();
            }
        }
        view->widget->winId();
        QWindow* window = view->widget->windowHandle();
        if (window != nullptr && window->transientParent() != below) {
            window->setTransientParent(below);
        }
    }
}

// Shows follow the order the logic gave them in, so that a window shown later lies above one shown earlier.
void Binder::ApplyNotices(const std::vector<WindowNotice>& notices) {
    for (const WindowNotice& notice : notices) {
        WindowView* view = nullptr;
        for (const auto& candidate : views_) {
            if (candidate->name == notice.window) {
                view = candidate.get();
            }
        }
        if (view == nullptr) {
            continue;
        }
        switch (notice.action) {
            case WindowAction::Show:
                if (view->model->visible && !view->visible) {
                    ShowWindow(*view);
                }
                break;
            case WindowAction::Hide:
                if (!view->model->visible && view->visible) {
                    view->widget->hide();
                    view->visible = false;
                }
                break;
            case WindowAction::Raise:
                if (view->visible) {
                    view->widget->raise();
                }
                break;
            case WindowAction::Lower:
                if (view->visible) {
                    view->widget->lower();
                }
                break;
            case WindowAction::Maximise:
                if (view->visible) {
                    view->widget->showMaximized();
                    view->state = WindowState::Maximised;
                }
                break;
            case WindowAction::Load:
            case WindowAction::Unload:
                break;
        }
    }
}

}  // namespace virav
