#include <gtest/gtest.h>

#include "frontends/window/letterbox.h"

namespace frontends::window {

namespace {

TEST(Letterbox, ThePictureKeepsItsShapeCentredBetweenBars)
{
    struct Case {
        Size output;
        Area expected;
    };
    Case const cases[] = {{{640, 480}, {0, 0, 640, 480}}, {{1280, 960}, {0, 0, 1280, 960}},
        {{1920, 1080}, {240, 0, 1440, 1080}}, {{640, 1000}, {0, 260, 640, 480}},
        // Uneven leftovers: the extra pixel goes to the bar after the picture.
        {{801, 480}, {80, 0, 640, 480}}, {{641, 481}, {0, 0, 641, 480}}, {{3, 2}, {0, 0, 2, 2}}, {{0, 0}, {0, 0, 0, 0}},
        // Too low for 4:3 at the picture's width but holding its pixels: the
        // picture keeps its width and is as tall as the output.
        {{900, 400}, {130, 0, 640, 400}}, {{640, 350}, {0, 0, 640, 350}}, {{700, 479}, {30, 0, 640, 479}},
        // Smaller than the picture: 4:3 again, below one-to-one.
        {{639, 400}, {53, 0, 533, 400}}, {{700, 300}, {150, 0, 400, 300}}};
    for (Case const& c : cases)
        EXPECT_EQ(letterbox(c.output), c.expected) << c.output.width << " x " << c.output.height;
}

TEST(Letterbox, OnlyAnAreaSmallerThanThePictureIsBelowOneToOne)
{
    EXPECT_FALSE(isBelowOneToOne({0, 0, 640, 350}));
    EXPECT_FALSE(isBelowOneToOne({130, 0, 640, 400}));
    EXPECT_TRUE(isBelowOneToOne({0, 0, 639, 479}));
    EXPECT_TRUE(isBelowOneToOne({0, 0, 466, 349}));
}

TEST(Letterbox, TheFittingScaleIsTheLargestWholeWindowOnTheDisplay)
{
    struct Case {
        Size usable;
        int expected;
    };
    Case const cases[] = {
        {{1920, 1050}, 2},
        {{1920, 960}, 2},
        {{1919, 960}, 2},
        {{1279, 1440}, 1},
        {{3840, 2100}, 4},
        {{800, 400}, 1},
        {{20000, 20000}, 16},
    };
    for (Case const& c : cases)
        EXPECT_EQ(fittingScale(c.usable), c.expected) << c.usable.width << " x " << c.usable.height;
}

}

}
