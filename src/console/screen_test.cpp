/*
 * Checks the screen model through its public calls: where printed text and the cursor end up,
 * which pixels and cells change, and what scrolling, clearing and restoring leave alone. Most
 * tests start from a fresh screen, place the cursor, print or draw, and read back cells or single
 * pixels.
 */
#include <gtest/gtest.h>

#include "console/screen.h"

using console::LineEnd;
using console::Screen;
using console::TextPos;

namespace {

// Text of one row from a column, n characters.
std::string cells(Screen const& screen, int row, int column, int count)
{
    return screen.rowText(row).substr(column - 1, count);
}

}

TEST(ScreenPrinting, AnItemThatDoesNotFitStartsOnTheNextRowUnlessItStartsInColumnOne)
{
    struct Case {
        int column;
        std::size_t length;
        TextPos firstCharacter;
        TextPos cursorAfter;
    };
    Case const cases[] {
        {42, 38, {10, 42}, {10, 80}},  // fills 42 ... 79 and stays
        {43, 38, {10, 43}, {10, 81}},  // ends exactly in column 80
        {44, 38, {11, 1}, {11, 39}},   // moved to the next row first
        {1, 100, {10, 1}, {11, 21}},   // from column 1 it wraps instead
        {81, 1, {11, 1}, {11, 2}},     // past the end of a row
    };
    for (Case const& c : cases) {
        Screen screen;
        screen.locate({10, 1});
        // Column 81 cannot be set with locate, which limits the column to 80; filling the row from
        // column 1 gets the cursor there.
        if (c.column == 81)
            screen.printText(std::string(80, '-'), LineEnd::No);
        else
            screen.locate({10, c.column});
        screen.printText(std::string(c.length, 'x'), LineEnd::No);
        EXPECT_EQ(screen.cell(c.firstCharacter).character, 'x') << "column " << c.column;
        EXPECT_EQ(screen.cursor(), c.cursorAfter) << "column " << c.column;
    }
}

TEST(ScreenPrinting, LineEndMovesOnceAndCursorColumnIsOnePastTheEnd)
{
    Screen screen;
    screen.locate({5, 71});
    // Ten characters from column 71 end exactly in column 80, so the cursor waits past the end of
    // row 5.
    screen.printText("0123456789", LineEnd::No);
    EXPECT_EQ(screen.cursor(), (TextPos {5, 81}));
    EXPECT_EQ(screen.cursorColumn(), 1);
    // The line end uses up the pending move: the cursor goes to row 6, not to row 7.
    screen.printText("", LineEnd::Yes);
    EXPECT_EQ(screen.cursor(), (TextPos {6, 1}));
    screen.printText("a", LineEnd::Yes);
    EXPECT_EQ(screen.cursor(), (TextPos {7, 1}));
}

TEST(ScreenPrinting, ACharacterReplacesItsWholeCellAndNothingElse)
{
    Screen screen;
    // The outline puts attribute 3 along the top and left edges, so the first cell has pixels that
    // the blank must erase.
    screen.drawBox({0, 0}, {639, 349}, 3);
    screen.setColor(9);
    screen.locate({1, 1});
    screen.printText(" ", LineEnd::No);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(screen.pixel({x, y}), 0) << x << "," << y;
    // The first pixel of the neighbouring cell: the blank must not reach beyond x = 7.
    EXPECT_EQ(screen.pixel({8, 0}), 3);
    screen.locate({2, 2});
    screen.printText("H", LineEnd::No);
    // Counts pixels in the printing colour instead of comparing a pattern, so the test does not
    // depend on the shape of the glyph.
    int lit = 0;
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            lit += screen.pixel({x, y}) == 9;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(screen.cell({2, 2}), (Screen::Cell {'H', 9}));
}

TEST(ScreenPrinting, MovingBelowRowFortyThreeScrollsRowsTwoToFortyThreeUp)
{
    Screen screen;
    screen.locate({1, 1});
    screen.printText("first", LineEnd::No);
    screen.locate({2, 1});
    screen.printText("second", LineEnd::No);
    // This box lies entirely in the pixel rows below the text, which start at y = 344.
    screen.drawBox({0, 345}, {639, 349}, 4);
    screen.locate({43, 1});
    screen.setColor(2);
    // The line end in row 43 causes the scroll, so "last" is found in row 42 afterwards.
    screen.printText("last", LineEnd::Yes);
    EXPECT_EQ(cells(screen, 1, 1, 6), "second");
    EXPECT_EQ(cells(screen, 42, 1, 4), "last");
    EXPECT_EQ(screen.rowText(43), std::string(80, ' '));
    EXPECT_EQ(screen.cursor(), (TextPos {43, 1}));
    // y = 340 lies in text row 43, which covers 336 to 343 and must be blank after the scroll.
    for (int x = 0; x < 640; ++x)
        ASSERT_EQ(screen.pixel({x, 340}), 0);
    EXPECT_EQ(screen.pixel({100, 349}), 4) << "pixel rows below the text stay";
}

TEST(ScreenPrinting, PrintTabPadsWithBlanksOrStartsANewRow)
{
    Screen screen;
    screen.locate({4, 1});
    screen.printTab(5);
    EXPECT_EQ(screen.cursor(), (TextPos {4, 5}));
    screen.printTab(5);
    EXPECT_EQ(screen.cursor(), (TextPos {4, 5}));
    // Column 10 is already past 5, so the tab starts row 5 and pads it up to column 5.
    screen.locate({4, 10});
    screen.printTab(5);
    EXPECT_EQ(screen.cursor(), (TextPos {5, 5}));
}

TEST(ScreenNumbers, PrintNumberUsesTheScreenForm)
{
    Screen screen;
    screen.locate({3, 1});
    screen.printNumber(5, LineEnd::No);
    screen.printNumber(1994, LineEnd::No);
    screen.printNumber(-1, LineEnd::No);
    // The three forms take 3, 6 and 3 columns; the two blanks after the 5 are its own trailing one
    // and the sign place of 1994.
    EXPECT_EQ(cells(screen, 3, 1, 12), " 5  1994 -1 ");
}

TEST(ScreenBox, DrawBoxDrawsTheOutlineOnly)
{
    Screen screen;
    // The right-hand bottom corner is given first, with the upper left one second, to show that
    // their order does not matter.
    screen.drawBox({625, 16}, {5, 7}, 5);
    EXPECT_EQ(screen.pixel({5, 7}), 5);
    EXPECT_EQ(screen.pixel({625, 16}), 5);
    EXPECT_EQ(screen.pixel({300, 7}), 5);
    EXPECT_EQ(screen.pixel({5, 12}), 5);
    EXPECT_EQ(screen.pixel({300, 12}), 0);
    EXPECT_EQ(screen.pixel({4, 7}), 0);
    // The left side at x = 5 runs through this cell's pixels, yet its character and attribute stay
    // at their defaults.
    EXPECT_EQ(screen.cell({2, 1}), Screen::Cell {}) << "boxes leave the text grid alone";
}

TEST(ScreenPalette, StartsWithTheDefaultEntriesAndChangesOneAtATime)
{
    Screen screen;
    for (int attribute = 0; attribute < 16; ++attribute)
        EXPECT_EQ(screen.paletteEntry(attribute), Screen::defaultPalette[attribute]);
    // Entry 6 is one where the default colour differs from the attribute's own number.
    EXPECT_EQ(screen.paletteEntry(6), 20);
    screen.setPalette(0, 39);
    EXPECT_EQ(screen.paletteEntry(0), 39);
    EXPECT_EQ(screen.paletteEntry(1), 1);
}

TEST(ScreenClear, ClearsPixelsAndCellsAndHomesTheCursor)
{
    Screen screen;
    screen.locate({20, 20});
    screen.printText("x", LineEnd::No);
    // Drawn after the text, so that clear has both a printed cell and plain box pixels to remove.
    screen.drawBox({0, 0}, {10, 10}, 7);
    screen.clear();
    EXPECT_EQ(screen.cursor(), (TextPos {1, 1}));
    EXPECT_EQ(screen.cell({20, 20}), Screen::Cell {});
    EXPECT_EQ(screen.pixel({0, 0}), 0);
}

TEST(ScreenRestore, ShowsTheEarlierPictureAndKeepsCursorPaletteAndCounts)
{
    Screen screen;
    screen.drawBox({5, 7}, {625, 16}, 5);
    screen.locate({2, 2});
    screen.printText("menu", LineEnd::No);
    // A full copy, unaffected by what is printed on the original afterwards.
    Screen const earlier = screen;
    screen.locate({43, 1});
    // From column 1 the text wraps instead of moving: 80 characters fill row 43, the next one
    // scrolls, and the line end scrolls again. Two scrolls push "menu" from row 2 off the top, so
    // finding it later proves the restore.
    screen.printText(std::string(100, 'x'), LineEnd::Yes);
    screen.setPalette(1, 9);
    std::uint64_t const changes = screen.changeCount();
    screen.restorePicture(earlier);
    EXPECT_EQ(cells(screen, 2, 2, 4), "menu");
    EXPECT_EQ(cells(screen, 43, 1, 5), "     ");
    EXPECT_EQ(screen.pixel({5, 7}), 5);
    // The cursor stays where the long text left it, not where it stood when the copy was made.
    EXPECT_EQ(screen.cursor(), (TextPos {43, 1}));
    EXPECT_EQ(screen.paletteEntry(1), 9);
    // Both scrolls remain counted although the picture they moved is back.
    EXPECT_EQ(screen.scrollCount(), 2u);
    EXPECT_GT(screen.changeCount(), changes);
}
