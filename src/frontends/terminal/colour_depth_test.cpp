/*
 * Holds the colour depth rules and the nearest-colour searches to tables of known answers. Depths
 * are worked out from values written in the table, not from the environment. Palette cases start
 * from display colours that headless::displayRgb converts, and each one is looked up in both
 * palettes.
 */
#include "frontends/terminal/colour_depth.h"

#include <gtest/gtest.h>

namespace frontends::terminal {

TEST(ColourDepth, ComesFromColortermThenTerminfo)
{
    struct Case {
        char const* colorterm;
        int colours;
        bool rgb;
        ColourDepth depth;
    };
    // COLORTERM, the RGB flag and a count of 1 << 24 must each be enough alone for Direct; the
    // remaining rows step down through the counts.
    Case const cases[] {
        {"truecolor", 256, false, ColourDepth::Direct},
        {"24bit", 8, false, ColourDepth::Direct},
        {"", 256, true, ColourDepth::Direct},
        {"", 1 << 24, false, ColourDepth::Direct},
        {"yes", 256, false, ColourDepth::Indexed256},
        {"", 88, false, ColourDepth::Indexed16},
        {"", 16, false, ColourDepth::Indexed16},
        {"", 8, false, ColourDepth::Indexed8},
        {"", -1, false, ColourDepth::None},
    };
    for (Case const& c : cases)
        EXPECT_EQ(chooseColourDepth(c.colorterm, c.colours, c.rgb), c.depth)
            << "COLORTERM=" << c.colorterm << " colors#" << c.colours << " RGB " << c.rgb;
}

TEST(ColourDepth, NearestPaletteColoursOfEgaColours)
{
    struct Case {
        int displayColor;
        int of256;
        int of16;
    };
    // Black, blue, light grey, brown (20), dark grey (56), light red (60), white.
    Case const cases[] {
        {0, 16, 0}, {1, 19, 4}, {7, 248, 7}, {20, 130, 3}, {56, 240, 8}, {60, 203, 9}, {63, 231, 15},
    };
    for (Case const& c : cases) {
        headless::Rgb const colour = headless::displayRgb(c.displayColor);
        EXPECT_EQ(nearestOf256(colour), c.of256) << "display colour " << c.displayColor;
        EXPECT_EQ(nearestOf16(colour), c.of16) << "display colour " << c.displayColor;
    }
}

}
