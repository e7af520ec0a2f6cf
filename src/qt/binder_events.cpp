// The binder's part that delivers what the candidate does to the logic as window events.

#include <QGuiApplication>
#include <QKeyEvent>
#include <exception>

#include "qt/binder.h"
#include "qt/binder_views.h"
#include "qt/key_codes.h"
#include "windows/close_window.h"

namespace virav {

bool Binder::WriteInput(std::uint64_t serial, const std::string& control, const InputWriter& input) {
    if (session_.Ended()) {
        return false;
    }
    WindowView* view = FindView(serial);
    if (view == nullptr) {
        return false;
    }
    if (input) {
        const auto found = view->byName.find(control);
        if (found != view->byName.end() && found->second->applied) {
            Control& model = *found->second->model;
            const int selectedBefore = model.selected;
            const std::string textBefore = model.text;
            input(model, *found->second->applied);
            if (inputObserver_ && (model.selected != selectedBefore || model.text != textBefore)) {
                inputObserver_(view->name, model);
            }
        }
    }
    return true;
}

void Binder::Deliver(std::uint64_t serial, const std::string& control, EventKind kind,
                     const InputWriter& input, int keyCode, int shift) {
    if (!WriteInput(serial, control, input)) {
        return;
    }
    const UiEvent event{FindView(serial)->name, control, kind, keyCode, shift};
    ++dispatchDepth_;
    try {
        session_.windows.Dispatch(event);
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("an error of unknown kind");
    }
    --dispatchDepth_;
    Sync();
}

void Binder::DeliverKey(std::uint64_t serial, const std::string& control, const QKeyEvent& event) {
    int keyCode = VirtualKeyCode(event.key(), event.modifiers());
    // Where the window system speaks virtual-key codes itself, its own code is the exact one.
    if (QGuiApplication::platformName() == QLatin1String("windows") && event.nativeVirtualKey() != 0) {
        keyCode = static_cast<int>(event.nativeVirtualKey());
    }
    Deliver(serial, control, EventKind::KeyDown, {}, keyCode, ShiftBits(event.key(), event.modifiers()));
}

void Binder::TimerTick(std::uint64_t serial, const std::string& control) {
    WindowView* view = FindView(serial);
    if (view == nullptr) {
        return;
    }
    const auto found = view->byName.find(control);
    // The timer may have been switched off after this tick was queued.
    if (found == view->byName.end() || !found->second->model->enabled) {
        return;
    }
    Deliver(serial, control, EventKind::Timer);
}

// Closing a window with the window system's close button is first told to its behaviour, which may end the
// program or keep the window open; otherwise it unloads the window, as on the platform the designs come from.
// With no window left on the screen nothing could be done any more, so the program ends.
void Binder::CloseRequested(std::uint64_t serial) {
    WindowView* view = FindView(serial);
    if (view == nullptr || session_.Ended()) {
        return;
    }
    const std::string name = view->name;
    Deliver(serial, "", EventKind::Close);
    // FinishClosing leaves alone a window that is gone, or that its behaviour kept open.
    FinishClosing(session_, name);
    Sync();
}

// Minimising is the window system's matter; the model is told, so that the logic can bring the window back.
void Binder::StateChanged(std::uint64_t serial) {
    WindowView* view = FindView(serial);
    if (view == nullptr || !view->visible) {
        return;
    }
    view->minimised = view->widget->isMinimized();
    view->model->minimised = view->minimised;
}

void Binder::MovedByCandidate(std::uint64_t serial) {
    WindowView* view = FindView(serial);
    // The window manager framing a window moves it too.
    if (view != nullptr) {
        NoteOwnFrame(*view);
    }
    if (view == nullptr || !view->visible || view->model->state != WindowState::Normal ||
        view->widget->isMaximized()) {
        return;
    }
    const PixelMapping& mapping = view->mapping;
    const QPoint position = mapping.TwipsAt(view->widget->pos());
    const QSize size = view->widget->size();
    const Window& model = *view->model;
    const Rect rect{position.x(), position.y(), mapping.TwipsOf(size.width()) + model.frameWidth,
                    mapping.TwipsOf(size.height()) + model.frameHeight};
    view->model->rect = rect;
    view->rect = rect;
}

// The error's text is Windows-1252 like every text of the program (it names data files), so it is passed on
// as it stands.
void Binder::ReportError(const std::string& what) {
    session_.ShowMessage("The program met an unexpected error: " + what);
}

}  // namespace virav
