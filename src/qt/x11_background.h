#pragma once

#include <cstdint>
#include <optional>

class QColor;
class QWindow;

namespace virav {

// How a true-colour visual lays the three components of a pixel out.
struct TrueColourMasks {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

// The masks of the visual of `window`, asked of the X server; nullopt where the window is no X11 window or
// its visual is not true colour, and the window must be painted as any other.
std::optional<TrueColourMasks> X11TrueColourMasks(QWindow& window);

// Has the X server fill `window`, of a visual with those masks, with `colour` wherever it is uncovered, as it
// does for windows of its own, so that a window of one plain colour needs no picture of itself in the
// program's memory (a backing store the size of the screen, for the backdrop) nor copies of it sent to the
// server. Asks the server nothing, so a new colour costs no round trip.
void FillByX11Server(QWindow& window, const TrueColourMasks& masks, const QColor& colour);

// The pixel of `colour` in a true-colour visual of those masks: each component spread over the bits of its
// mask, and every bit of no component (alpha, where the visual has it) set, so that it is opaque.
std::uint32_t TrueColourPixel(const QColor& colour, const TrueColourMasks& masks);

}  // namespace virav
