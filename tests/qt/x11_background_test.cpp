#include "qt/x11_background.h"

#include <gtest/gtest.h>

#include <QColor>

namespace virav {
namespace {

TEST(TrueColourPixel, SpreadsEachComponentOverItsMaskAndMakesTheRestOpaque) {
    struct Case {
        const char* visual;
        QColor colour;
        std::uint32_t red, green, blue;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {"24 bits", QColor(0, 0, 255), 0xff0000, 0x00ff00, 0x0000ff, 0xff0000ff},
        {"24 bits", QColor(0x12, 0x34, 0x56), 0xff0000, 0x00ff00, 0x0000ff, 0xff123456},
        {"32 bits, blue first", QColor(0x12, 0x34, 0x56), 0x0000ff, 0x00ff00, 0xff0000, 0xff563412},
        {"16 bits, 5-6-5", QColor(255, 128, 0), 0xf800, 0x07e0, 0x001f, 0xfffff800 | (31U << 5)},
        {"30 bits, 10 a component", QColor(255, 0, 255), 0x3ff00000, 0x000ffc00, 0x000003ff, 0xfff003ff},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrueColourPixel(c.colour, {c.red, c.green, c.blue}), c.pixel) << c.visual;
    }
}

}  // namespace
}  // namespace virav
