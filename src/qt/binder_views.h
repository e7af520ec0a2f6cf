#pragma once

// What the binder keeps of each window and control it shows, shared by the files that make, place, stack and
// update the widgets and deliver their events.

#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_model.h"
#include "qt/layout_scale.h"
#include "qt/window_widget.h"

namespace virav {

struct ControlView {
    Control* model = nullptr;
    QWidget* widget = nullptr;  // child of the window's widget; none for timers and system information
    QTimer* timer = nullptr;
    Qt::FocusPolicy ownFocusPolicy = Qt::NoFocus;
    std::optional<Control> applied;  // the model as last applied to the widget
    QPixmap pixmap;
    const PixelMapping* mapping = nullptr;  // the window's
};

struct WindowView {
    std::uint64_t serial = 0;
    Window* model = nullptr;
    std::string name;
    WindowWidget* widget = nullptr;
    PixelMapping mapping;
    QMargins fittedFrame;                                // the frame the mapping was made for
    bool frameSeen = false;                              // the window's own frame has been measured
    std::vector<std::unique_ptr<ControlView>> controls;  // design order
    std::map<std::string, ControlView*, std::less<>> byName;

    // The window's properties as last applied.
    bool applied = false;
    std::string caption;
    Colour background;
    Rect rect;
    bool fixedBorder = false;
    bool visible = false;
    WindowState state = WindowState::Normal;
    bool minimised = false;  // by the candidate, through the window system
};

// The windowing system draws the frame; the widget is the client area the rest of the window's size leaves.
Rect ClientRect(const Window& model);

// Sizes and places a window's widget at `position` as the model says, fixed in size when its border is.
void ApplyWindowGeometry(QWidget& widget, const Window& model, const PixelMapping& mapping, QPoint position);

inline bool ValidIndex(int index, const std::vector<std::string>& items) {
    return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace virav
