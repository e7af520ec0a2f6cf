#pragma once

#include <string>
#include <string_view>

namespace virav {

// Minutes rounded to one decimal place with halves going to the even digit, in their shortest form: 59.875
// gives "59.9", 59.25 "59.2", 59.75 "59.8", 59 "59". `separator` stands between the whole minutes and the
// tenth.
std::string MinutesText(double minutes, std::string_view separator);

// The same rounding as a number: what the countdown compares with the five-minute mark.
double RoundToTenths(double minutes);

}  // namespace virav
