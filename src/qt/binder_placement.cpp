// The binder's part that places windows: the scale each is drawn at, its frame, and where it stands on the
// work area.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "qt/binder.h"
#include "qt/binder_views.h"
#include "qt/text_codec.h"
#include "qt/widget_style.h"
#include "qt/window_frame.h"
#include "windows/window_names.h"

namespace virav {

Rect ClientRect(const Window& model) {
    Rect client = model.rect;
    client.width -= model.frameWidth;
    client.height -= model.frameHeight;
    return client;
}

void ApplyWindowGeometry(QWidget& widget, const Window& model, const PixelMapping& mapping, QPoint position) {
    const Rect client = ClientRect(model);
    const QRect geometry(position, QSize(mapping.Length(client.width), mapping.Length(client.height)));
    if (geometry.width() > 0 && geometry.height() > 0) {
        if (model.fixedBorder) {
            widget.setFixedSize(geometry.size());
        } else {
            widget.setMinimumSize(0, 0);
            widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            widget.resize(geometry.size());
        }
    }
    widget.move(geometry.topLeft());
}

// The scale is settled when the window is made, for the frame it is expected to get, and settled again only
// once the window manager has framed it (NoteOwnFrame), before the candidate can move it; so the candidate's
// moves and the logic's agree on where the window is. A window drawn at its designed size that would not fit
// the screen with its frame is drawn smaller.
PixelMapping Binder::WindowMapping(const Window& window, QMargins frame) const {
    const bool follows = FollowsScreenSize(window.DesignName());
    if (window.DesignName() == window_names::kBackdrop) {
        return {};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect workArea = screen == nullptr ? QRect() : screen->availableGeometry();
    // A window that the model sets beside this one (the paging buttons beside the references window) keeps
    // its room at the right of the work area, so that it never has to stand over this window's texts.
    if (const int beside = WidthBeside(window); beside > 0) {
        workArea.setRight(workArea.right() - beside);
    }
    const Rect client = ClientRect(window);
    const double scale = follows && layoutScale_ ? *layoutScale_
                                                 : ScreenFitScale(PixelMapping{}.Rect(client).size(),
                                                                  workArea.size(), frame, follows);
    return MappingFor(client, scale, workArea, frame);
}

// The drawn width, frame included, of a loaded window whose left edge the model sets at this window's right
// edge; 0 when there is none.
int Binder::WidthBeside(const Window& window) const {
    for (Window* other : session_.windows.LoadedWindows()) {
        if (other != &window && !FollowsScreenSize(other->DesignName()) &&
            other->rect.left == window.rect.left + window.rect.width) {
            return PixelMapping{}.Length(ClientRect(*other).width) + frameMargins_.left() +
                   frameMargins_.right();
        }
    }
    return 0;
}

// The frame the window system puts round a window is known only once the window is on the screen. A window
// is fitted to the screen with the largest frame of those seen before it (at first, an expected one), and
// fitted again once its own frame is known, if that differs: a window that can be resized may get a grip
// along its bottom edge that a fixed dialog lacks. A maximised window may lose its borders, so it does not
// count.
void Binder::NoteFrameMargins() {
    for (const auto& view : views_) {
        NoteOwnFrame(*view);
    }
}

void Binder::NoteOwnFrame(WindowView& view) {
    const QWidget& widget = *view.widget;
    if (view.frameSeen || !widget.isVisible() || widget.isFullScreen() || widget.isMaximized() ||
        view.name == window_names::kBackdrop) {
        return;
    }
    const QMargins frame = FrameMarginsOf(widget.windowHandle());
    if (frame.isNull()) {
        return;
    }
    view.frameSeen = true;
    if (!measuredFrame_) {
        frameMargins_ = frame;
        measuredFrame_ = true;
    } else {
        frameMargins_ = QMargins(
            std::max(frameMargins_.left(), frame.left()), std::max(frameMargins_.top(), frame.top()),
            std::max(frameMargins_.right(), frame.right()), std::max(frameMargins_.bottom(), frame.bottom()));
    }
    if (frame == view.fittedFrame) {
        return;
    }
    const PixelMapping mapping = WindowMapping(*view.model, frame);
    view.fittedFrame = frame;
    if (mapping.scale == view.mapping.scale && mapping.origin == view.mapping.origin) {
        return;
    }
    // Every control is set again at the new scale; its signals are blocked meanwhile, so no event comes of
    // it. Timers have no size, and starting them again would put off their next tick.
    view.mapping = mapping;
    for (const auto& control : view.controls) {
        if (control->timer == nullptr) {
            control->applied.reset();
            ApplyControl(*control);
        }
    }
    view.applied = false;
    ApplyWindow(view);
}

// A window the model sets against the right edge of another (the paging buttons beside the references
// window) is set against that window's drawn edge instead, frames included, where the design meant it; the
// other window, drawn larger or smaller than designed, left room for it there (WidthBeside). It is kept on
// the work area: where even that room is lacking (a screen no larger than the designs'), the buttons stay
// at hand over the window's edge rather than off the screen. And no window stands past the edge of the work
// area, which may be smaller than the screen the model places it on: it is moved onto it with its frame.
QPoint Binder::ScreenPosition(const WindowView& view) const {
    const Rect client = ClientRect(*view.model);
    QPoint position = view.mapping.Position(client.left, client.top);
    if (view.name == window_names::kBackdrop) {
        return position;
    }
    for (const auto& other : views_) {
        const Rect& edge = other->model->rect;
        if (other.get() == &view || view.model->rect.left != edge.left + edge.width ||
            !FollowsScreenSize(other->name)) {
            continue;
        }
        const Rect otherClient = ClientRect(*other->model);
        position.setX(other->mapping.Position(otherClient.left, otherClient.top).x() +
                      other->mapping.Length(otherClient.width) + other->fittedFrame.left() +
                      other->fittedFrame.right());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size(view.mapping.Length(client.width), view.mapping.Length(client.height));
        position = KeptOnWorkArea(position, size, view.fittedFrame, screen->availableGeometry());
    }
    return position;
}

void Binder::ApplyWindow(WindowView& view) {
    const Window& model = *view.model;
    QWidget& widget = *view.widget;
    if (!view.applied || view.caption != model.caption) {
        widget.setWindowTitle(FromWindows1252(model.caption));
        view.caption = model.caption;
    }
    if (!view.applied || !(view.background == model.background)) {
        ApplyWindowBackground(widget, model.background);
        view.background = model.background;
    }
    // A maximised window keeps its normal geometry for when it is restored.
    if (model.state == WindowState::Normal &&
        (!view.applied || !(view.rect == model.rect) || view.fixedBorder != model.fixedBorder)) {
        QPoint position = ScreenPosition(view);
        if (view.visible && view.rect.top != model.rect.top) {
            position.setY(TopKeptOnWorkArea(view, position.y()));
            // The model follows, so that the next page starts from where the window stands.
            view.model->rect.top = view.mapping.TwipsAt(position).y();
        }
        ApplyWindowGeometry(widget, *view.model, view.mapping, position);
        view.rect = view.model->rect;
        view.fixedBorder = model.fixedBorder;
    }
    view.applied = true;
}

// A window on the screen that the logic moves up or down (the references window, paged) goes no further
// than the work area allows, measured as drawn: one that fits stays wholly on it, a taller one never
// uncovers the work area above or below it. A move that would go further stops at that edge, and a window
// the candidate dragged beyond it is not pulled back.
int Binder::TopKeptOnWorkArea(const WindowView& view, int wantedTop) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return wantedTop;
    }
    const QRect workArea = screen->availableGeometry();
    const int height =
        view.mapping.Length(ClientRect(*view.model).height) + frameMargins_.top() + frameMargins_.bottom();
    const int spare = workArea.height() - height;
    const int highest = workArea.top() + std::min(0, spare);
    const int lowest = workArea.top() + std::max(0, spare);
    const int now = view.widget->pos().y();
    if (wantedTop > now && wantedTop > lowest) {
        return std::max(now, lowest);
    }
    if (wantedTop < now && wantedTop < highest) {
        return std::min(now, highest);
    }
    return wantedTop;
}

}  // namespace virav
