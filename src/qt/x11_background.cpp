#include "qt/x11_background.h"

#include <xcb/xcb.h>

#include <QColor>
#include <QGuiApplication>
#include <QWindow>
#include <bit>
#include <cstdlib>
#include <memory>

namespace virav {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

const xcb_visualtype_t* FindVisual(xcb_connection_t* connection, xcb_visualid_t id) {
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0;
         xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem > 0;
             xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0;
                 xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id) {
                    return visual.data;
                }
            }
        }
    }
    return nullptr;
}

// One 8-bit component spread over the bits of its mask, as a true-colour visual lays pixels out.
std::uint32_t Component(int value, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int width = std::popcount(mask);
    const int shift = std::countr_zero(mask);
    const std::uint32_t scaled = static_cast<std::uint32_t>(value) * ((1U << width) - 1U) / 255U;
    return (scaled << shift) & mask;
}

}  // namespace

std::uint32_t TrueColourPixel(const QColor& colour, std::uint32_t redMask, std::uint32_t greenMask,
                              std::uint32_t blueMask) {
    return Component(colour.red(), redMask) | Component(colour.green(), greenMask) |
           Component(colour.blue(), blueMask) | ~(redMask | greenMask | blueMask);
}

bool FillByX11Server(QWindow& window, const QColor& colour) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return false;
    }
    xcb_connection_t* const connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!attributes) {
        return false;
    }
    const xcb_visualtype_t* visual = FindVisual(connection, attributes->visual);
    if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) {
        return false;
    }
    const std::uint32_t pixel = TrueColourPixel(colour, visual->red_mask, visual->green_mask, visual->blue_mask);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

}  // namespace virav
