#pragma once

#include "platform/window_model.h"

namespace virav {

inline constexpr int kResultWindowWidth = 12000;
inline constexpr int kResultWindowHeight = 9000;

// The result grid: 27 rows a page. Text3 holds three columns of it: topic in 0..26, result in 27..53 and bank
// number in 54..80.
inline constexpr int kResultRows = 27;
inline constexpr int kResultColumnOffset = 27;
inline constexpr int kBankNumberColumnOffset = 54;

// Page 2 shows slots 27..53 and page 3 slots 54..80.
inline constexpr long long kSecondPageFirstSlot = 27;
inline constexpr long long kThirdPageFirstSlot = 54;

// Form2, the result statistics window, as it stands before a result is written into it: row numbers
// "    1" .. "    27", empty boxes and placeholder figures in the summary.
void DesignResultWindow(Window& window);

}  // namespace virav
