#include "qt/x11_background.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <QColor>
#include <QGuiApplication>
#include <QWindow>
#include <bit>
#include <cstdlib>
#include <memory>
#include <optional>

namespace virav {
namespace {

// The functions of libxcb this needs, taken from the copy Qt's X11 platform has loaded. Linked instead, the
// library would stand early among those every symbol of the program is looked up in, at every start on every
// platform.
struct Xcb {
    decltype(&::xcb_get_setup) get_setup;
    decltype(&::xcb_setup_roots_iterator) setup_roots_iterator;
    decltype(&::xcb_screen_next) screen_next;
    decltype(&::xcb_screen_allowed_depths_iterator) screen_allowed_depths_iterator;
    decltype(&::xcb_depth_next) depth_next;
    decltype(&::xcb_depth_visuals_iterator) depth_visuals_iterator;
    decltype(&::xcb_visualtype_next) visualtype_next;
    decltype(&::xcb_get_window_attributes) get_window_attributes;
    decltype(&::xcb_get_window_attributes_reply) get_window_attributes_reply;
    decltype(&::xcb_change_window_attributes) change_window_attributes;
    decltype(&::xcb_clear_area) clear_area;
    decltype(&::xcb_flush) flush;
};

template <typename Function>
bool Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<Xcb> LoadedXcb() {
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return std::nullopt;
    }
    Xcb xcb{};
    const bool complete = Resolve(library, xcb.get_setup, "xcb_get_setup") &&
                          Resolve(library, xcb.setup_roots_iterator, "xcb_setup_roots_iterator") &&
                          Resolve(library, xcb.screen_next, "xcb_screen_next") &&
                          Resolve(library, xcb.screen_allowed_depths_iterator,
                                  "xcb_screen_allowed_depths_iterator") &&
                          Resolve(library, xcb.depth_next, "xcb_depth_next") &&
                          Resolve(library, xcb.depth_visuals_iterator, "xcb_depth_visuals_iterator") &&
                          Resolve(library, xcb.visualtype_next, "xcb_visualtype_next") &&
                          Resolve(library, xcb.get_window_attributes, "xcb_get_window_attributes") &&
                          Resolve(library, xcb.get_window_attributes_reply, "xcb_get_window_attributes_reply") &&
                          Resolve(library, xcb.change_window_attributes, "xcb_change_window_attributes") &&
                          Resolve(library, xcb.clear_area, "xcb_clear_area") &&
                          Resolve(library, xcb.flush, "xcb_flush");
    // The handle only counts one more user of a library that stays loaded for the run either way.
    dlclose(library);
    return complete ? std::optional<Xcb>(xcb) : std::nullopt;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

const xcb_visualtype_t* FindVisual(const Xcb& xcb, xcb_connection_t* connection, xcb_visualid_t id) {
    for (auto screen = xcb.setup_roots_iterator(xcb.get_setup(connection)); screen.rem > 0;
         xcb.screen_next(&screen)) {
        for (auto depth = xcb.screen_allowed_depths_iterator(screen.data); depth.rem > 0;
             xcb.depth_next(&depth)) {
            for (auto visual = xcb.depth_visuals_iterator(depth.data); visual.rem > 0;
                 xcb.visualtype_next(&visual)) {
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

// The functions and the connection to the X server; nullopt where there is none.
struct X11 {
    const Xcb& xcb;
    xcb_connection_t* connection;
};

std::optional<X11> ConnectedX11() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    static const std::optional<Xcb> loaded = LoadedXcb();
    if (!loaded) {
        return std::nullopt;
    }
    return X11{*loaded, x11->connection()};
}

}  // namespace

std::uint32_t TrueColourPixel(const QColor& colour, const TrueColourMasks& masks) {
    return Component(colour.red(), masks.red) | Component(colour.green(), masks.green) |
           Component(colour.blue(), masks.blue) | ~(masks.red | masks.green | masks.blue);
}

std::optional<TrueColourMasks> X11TrueColourMasks(QWindow& window) {
    const std::optional<X11> x11 = ConnectedX11();
    if (!x11) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> attributes(
        x11->xcb.get_window_attributes_reply(x11->connection, x11->xcb.get_window_attributes(x11->connection, id),
                                             nullptr));
    if (!attributes) {
        return std::nullopt;
    }
    const xcb_visualtype_t* visual = FindVisual(x11->xcb, x11->connection, attributes->visual);
    if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) {
        return std::nullopt;
    }
    return TrueColourMasks{visual->red_mask, visual->green_mask, visual->blue_mask};
}

void FillByX11Server(QWindow& window, const TrueColourMasks& masks, const QColor& colour) {
    const std::optional<X11> x11 = ConnectedX11();
    if (!x11) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::uint32_t pixel = TrueColourPixel(colour, masks);
    x11->xcb.change_window_attributes(x11->connection, id, XCB_CW_BACK_PIXEL, &pixel);
    x11->xcb.clear_area(x11->connection, 0, id, 0, 0, 0, 0);
    x11->xcb.flush(x11->connection);
}

}  // namespace virav
