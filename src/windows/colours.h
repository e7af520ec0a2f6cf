#pragma once

#include "platform/window_model.h"

namespace virav::colours {

// The colours the windows are designed in and that the exam window uses to signal state.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkBlue{0, 0, 192};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kDarkGreen{0, 192, 0};
inline constexpr Rgb kLightGreen{192, 255, 192};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDarkRed{192, 0, 0};
inline constexpr Rgb kOrange{255, 128, 0};
inline constexpr Rgb kBrown{128, 64, 0};

}  // namespace virav::colours
