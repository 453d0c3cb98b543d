/*
 * Checks the typing cursor's cell and attribute on a real screen, the underline's rectangle, and
 * the blink around its switches, with elapsed times passed in as numbers so that no test has to
 * sleep.
 */
#include <gtest/gtest.h>

#include "frontends/window/typing_cursor.h"

namespace frontends::window {

namespace {

using console::LineEnd;
using console::Screen;
using console::TextPos;
using std::chrono::milliseconds;

TEST(TypingCursor, StandsWhereTheNextCharacterGoesInTheColourItIsTypedIn)
{
    struct Case {
        TextPos printedAt;
        int printed;
        TextPos expected;
    };
    // From column 79, one character leaves the cursor on column 80, still inside the row; a second
    // takes it past the end.
    Case const cases[] = {
        {{2, 23}, 34, {2, 57}},
        {{1, 1}, 0, {1, 1}},
        {{5, 79}, 1, {5, 80}},
        // Past the end of a row: the next row's start, on the bottom row its own.
        {{5, 79}, 2, {6, 1}},
        {{43, 1}, 80, {43, 1}},
    };
    // A fresh screen for each case keeps one case's cursor and text out of the next.
    for (Case const& c : cases) {
        Screen screen;
        screen.setColor(12);
        screen.locate(c.printedAt);
        screen.printText(std::string(static_cast<std::size_t>(c.printed), 'x'), LineEnd::No);
        EXPECT_EQ(typingCursor(screen), (TypingCursor {c.expected, 12})) << c.printedAt.row << ", " << c.printed;
    }
}

TEST(TypingCursor, TheUnderlineIsTheTwoBottomRowsOfTheCell)
{
    EXPECT_EQ(underlineArea({1, 1}), (PixelArea {0, 6, 8, 2}));
    EXPECT_EQ(underlineArea({2, 57}), (PixelArea {448, 14, 8, 2}));
    // The last cell ends at 632 + 8 = 640, the picture's right edge.
    EXPECT_EQ(underlineArea({43, 80}), (PixelArea {632, 342, 8, 2}));
}

TEST(TypingCursor, BlinksOnAndOffEveryQuarterSecond)
{
    struct Case {
        int since;
        bool shown;
        int until;
    };
    // The times sit on both sides of a switch: 249 is the last millisecond on, 250 the first off.
    // 1130 / 250 is 4, an even phase, so the underline shows until 1250.
    Case const cases[]
        = {{0, true, 250}, {249, true, 1}, {250, false, 250}, {499, false, 1}, {500, true, 250}, {1130, true, 120}};
    for (Case const& c : cases) {
        EXPECT_EQ(underlineShown(milliseconds {c.since}), c.shown) << c.since;
        EXPECT_EQ(untilBlink(milliseconds {c.since}), milliseconds {c.until}) << c.since;
    }
}

}

}
