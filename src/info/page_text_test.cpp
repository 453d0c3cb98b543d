/*
 * Checks the two row printers on a bare screen: the text, the colour of each cell, and the cursor
 * and colour they leave behind.
 */
#include "info/page_text.h"

#include <gtest/gtest.h>

namespace info {
namespace {

// Text in attribute 9, emphasis in attribute 12.
colours::ColorSlots const colors {{7, 5, 12, 9, 10}};

TEST(PageText, EachPieceIsPrintedInItsShadeAndTheRowEndsInTheTextColour)
{
    console::Screen screen;
    // Colour 3 is in neither shade, so a piece printed without setting its colour would show.
    screen.setColor(3);
    screen.locate({5, 3});
    printRow(screen, colors, {{"ab"}, {"CD", Shade::Emphasis}, {"e"}});
    // Column 3 is index 2 of the row text; the sixth character checks that nothing follows the e.
    EXPECT_EQ(screen.rowText(5).substr(2, 6), "abCDe ");
    int const shades[] {9, 9, 12, 12, 9};
    for (int column = 3; column <= 7; ++column)
        EXPECT_EQ(screen.cell({5, column}).attribute, shades[column - 3]) << "column " << column;
    EXPECT_EQ(screen.cursor(), (console::TextPos {6, 1}));
    EXPECT_EQ(screen.color(), colors.text());

    printRowAt(screen, colors, {20, 28}, "ONE ROW", Shade::Emphasis);
    // Starts at column 27, one before the text, to check the blank on both sides.
    EXPECT_EQ(screen.rowText(20).substr(26, 9), " ONE ROW ");
    EXPECT_EQ(screen.cell({20, 28}).attribute, colors.alternateText());
    EXPECT_EQ(screen.cursor(), (console::TextPos {21, 1}));
    EXPECT_EQ(screen.color(), colors.text());
}

}
}
