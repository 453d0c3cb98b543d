#include "frontends/terminal/mono_emphasis.h"

#include <gtest/gtest.h>

#include <string>

namespace frontends::terminal {

namespace {

using console::LineEnd;
using console::Screen;

void print(Screen& screen, int attribute, std::string const& text)
{
    screen.setColor(attribute);
    screen.printText(text, LineEnd::No);
}

}

TEST(MonoEmphasis, AttributesOfFewCharactersStandOutBrightOnesInBoldToo)
{
    // The main screen's mix: ordinary text in 1, a month in 4, hot letters
    // in 5, the shown day in 15, today in 10 (bright green).
    Screen screen;
    print(screen, 1, std::string(40, 'x'));
    print(screen, 4, std::string(12, 'y'));
    print(screen, 5, "GSH");
    print(screen, 15, "21");
    print(screen, 10, "22");
    print(screen, 3, "      ");
    std::array<Emphasis, 16> const emphasis = monoEmphasis(screen);
    EXPECT_EQ(emphasis[1], Emphasis::None);
    EXPECT_EQ(emphasis[4], Emphasis::None) << "a quarter of the most common is ordinary";
    EXPECT_EQ(emphasis[5], Emphasis::Reverse);
    EXPECT_EQ(emphasis[15], Emphasis::ReverseBold);
    EXPECT_EQ(emphasis[10], Emphasis::ReverseBold);
    EXPECT_EQ(emphasis[3], Emphasis::None) << "blanks are no characters";

    // The palette decides what is bright.
    screen.setPalette(5, 62);
    screen.setPalette(15, 7);
    EXPECT_EQ(monoEmphasis(screen)[5], Emphasis::ReverseBold);
    EXPECT_EQ(monoEmphasis(screen)[15], Emphasis::Reverse);
}

}
