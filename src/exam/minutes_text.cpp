#include "exam/minutes_text.h"

#include <cstdlib>

#include "record/numeric.h"

namespace virav {
namespace {

// The countdown only ever holds multiples of 0.125 minute, so counting in tenths is exact.
double Tenths(double minutes) {
    return RoundHalfEven(minutes * 10);
}

}  // namespace

double RoundToTenths(double minutes) {
    return Tenths(minutes) / 10;
}

std::string MinutesText(double minutes, std::string_view separator) {
    const long long tenths = static_cast<long long>(Tenths(minutes));
    const long long magnitude = std::llabs(tenths);
    std::string text = tenths < 0 ? "-" : "";
    text += DecimalText(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += separator;
        text += DecimalText(magnitude % 10);
    }
    return text;
}

}  // namespace virav
