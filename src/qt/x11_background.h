#pragma once

#include <cstdint>

class QColor;
class QWindow;

namespace virav {

// Has the X server fill `window` with `colour` wherever it is uncovered, as it does for windows of its own,
// so that a window of one plain colour needs no picture of itself in the program's memory (a backing store
// the size of the screen, for the backdrop) nor copies of it sent to the server. False where the window is no
// X11 window or its visual is not true colour; the window must then be painted as any other.
bool FillByX11Server(QWindow& window, const QColor& colour);

// The pixel of `colour` in a true-colour visual of those component masks: each component spread over the
// bits of its mask, and every bit of no component (alpha, where the visual has it) set, so that it is opaque.
std::uint32_t TrueColourPixel(const QColor& colour, std::uint32_t redMask, std::uint32_t greenMask,
                              std::uint32_t blueMask);

}  // namespace virav
