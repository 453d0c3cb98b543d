#include "frontends/terminal/cell_look.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"

namespace frontends::terminal {

namespace {

using console::LineEnd;
using console::Screen;

// The characters the cells of a block of rows and columns show, a line a row.
std::string shownCharacters(Screen const& screen, int lastRow, int firstColumn, int lastColumn)
{
    std::string text;
    for (int row = 1; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            console::appendUtf8OfCp437(text, cellLook(screen, {row, column}).character);
        text += "\n";
    }
    return text;
}

}

TEST(CellLook, TheMenuBarBoxShowsAsLinesAroundItsText)
{
    Screen screen;
    screen.drawBox({5, 7}, {625, 16}, 4);
    screen.locate({2, 2});
    screen.setColor(9);
    screen.printText("UP", LineEnd::No);
    screen.locate({2, 77});
    screen.printText("TO", LineEnd::No);
    EXPECT_EQ(shownCharacters(screen, 4, 1, 4), "┌───\n│UP \n└───\n    \n");
    EXPECT_EQ(shownCharacters(screen, 4, 77, 80), "──┐ \nTO│ \n──┘ \n    \n");
    EXPECT_EQ(cellLook(screen, {1, 1}).foreground, console::displayRgb(screen.paletteEntry(4)));
    EXPECT_EQ(cellLook(screen, {2, 2}).foreground, console::displayRgb(screen.paletteEntry(9)));
}

TEST(CellLook, CrossingAndJoiningLinesShowTheirJoins)
{
    Screen screen;
    screen.drawBox({4, 4}, {36, 28}, 2);
    screen.drawBox({20, 12}, {52, 44}, 3);
    EXPECT_EQ(shownCharacters(screen, 6, 1, 7),
        "┌───┐  \n"
        "│ ┌─┼─┐\n"
        "│ │ │ │\n"
        "└─┼─┘ │\n"
        "  │   │\n"
        "  └───┘\n");

    // Two boxes stacked: the side they share is one line with tees at its ends.
    Screen stacked;
    stacked.drawBox({4, 4}, {28, 12}, 2);
    stacked.drawBox({4, 12}, {28, 20}, 2);
    EXPECT_EQ(shownCharacters(stacked, 3, 1, 4), "┌──┐\n├──┤\n└──┘\n");
}

TEST(CellLook, LinesRunningSideBySideAreNotJoined)
{
    // A box ending on the last pixel row of text row 2, the next starting on
    // the first pixel row of text row 3: their sides make one line each, with
    // a join where the bottom and the top meet them, while the bottom and the
    // top themselves stay apart.
    Screen screen;
    screen.drawBox({4, 4}, {44, 15}, 2);
    screen.drawBox({4, 16}, {44, 27}, 2);
    EXPECT_EQ(shownCharacters(screen, 4, 1, 6), "┌────┐\n├────┤\n├────┤\n└────┘\n");
}

TEST(CellLook, CharactersAndBlanksTakeTheirColoursThroughThePalette)
{
    Screen screen;
    screen.setPalette(0, 7);
    screen.setPalette(4, 60);
    screen.setColor(4);
    screen.printText("A", LineEnd::No);
    screen.printText(std::string(1, '\x01'), LineEnd::No);
    CellLook const letter = cellLook(screen, {1, 1});
    EXPECT_EQ(letter.character, 'A');
    EXPECT_TRUE(letter.foreground == console::displayRgb(60));
    EXPECT_TRUE(letter.background == console::displayRgb(7));
    EXPECT_EQ(cellLook(screen, {1, 2}).character, 0x01);

    CellLook const blank = cellLook(screen, {1, 3});
    EXPECT_EQ(blank.character, ' ');
    EXPECT_TRUE(blank.foreground == console::displayRgb(7)) << "a blank carries only its background";
    screen.setPalette(0, 1);
    EXPECT_TRUE(cellLook(screen, {1, 1}).background == console::displayRgb(1));
}

}
