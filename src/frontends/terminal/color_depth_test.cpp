/*
 * Pins the choice of colour depth and the palette search to fixed tables of expected results. The
 * first test feeds made-up COLORTERM and terminfo values, so no real terminal is asked. The second
 * turns display colours into RGB through console::displayRgb, so its results depend on that
 * conversion as well as on the search.
 */
#include "frontends/terminal/color_depth.h"

#include <gtest/gtest.h>

namespace frontends::terminal {

TEST(ColorDepth, ComesFromColortermThenTerminfo)
{
    struct Case {
        char const* colorterm;
        int colours;
        bool rgb;
        ColorDepth depth;
    };
    // The rows cover each rule and its limits: 88 colours fall short of 256 and drop to 16, an
    // unlisted COLORTERM such as "yes" leaves the count to decide, and -1 means no colours.
    Case const cases[] {
        {"truecolor", 256, false, ColorDepth::Direct},
        {"24bit", 8, false, ColorDepth::Direct},
        {"", 256, true, ColorDepth::Direct},
        {"", 1 << 24, false, ColorDepth::Direct},
        {"yes", 256, false, ColorDepth::Indexed256},
        {"", 88, false, ColorDepth::Indexed16},
        {"", 16, false, ColorDepth::Indexed16},
        {"", 8, false, ColorDepth::Indexed8},
        {"", -1, false, ColorDepth::None},
    };
    for (Case const& c : cases)
        EXPECT_EQ(chooseColorDepth(c.colorterm, c.colours, c.rgb), c.depth)
            << "COLORTERM=" << c.colorterm << " colors#" << c.colours << " RGB " << c.rgb;
}

TEST(ColorDepth, NearestPaletteColoursOfEgaColours)
{
    struct Case {
        int displayColor;
        int of256;
        int of16;
    };
    // Black, blue, light grey, brown (20), dark grey (56), light red (60), white.
    Case const cases[] {{0, 16, 0}, {1, 19, 4}, {7, 248, 7}, {20, 130, 3}, {56, 240, 8}, {60, 203, 9}, {63, 231, 15}};
    for (Case const& c : cases) {
        console::Rgb const color = console::displayRgb(c.displayColor);
        EXPECT_EQ(nearestOf256(color), c.of256) << "display colour " << c.displayColor;
        EXPECT_EQ(nearestOf16(color), c.of16) << "display colour " << c.displayColor;
    }
}

}
