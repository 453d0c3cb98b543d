/*
 * Runs the help page against a scripted console and then inspects the cells left on the screen.
 */
#include "info/help_screen.h"

#include <gtest/gtest.h>

#include "support/test_console.h"

namespace info {
namespace {

TEST(HelpScreen, FillsRowsThreeToThirtyNineInTheTextColourAndReturnsAfterAnyKey)
{
    using namespace std::string_literals;
    colours::ColorSlots const colors {{7, 5, 12, 9, 10}};
    // The last script holds one extended key of two bytes; the s suffix keeps its leading NUL, and
    // the pair must count as a single wait.
    for (std::string const& keys : {"x"s, "\x1b"s, "\r"s, "\0;"s}) {
        testing_support::TestConsole test {keys};
        // Starts in a colour other than the text colour 9, so the page passes only if it sets its
        // own.
        test.screen.setColor(2);
        showHelpScreen(test.io, colors);
        EXPECT_EQ(test.keys.waits(), 1u) << testing::PrintToString(keys);
        int first = 0;
        int last = 0;
        for (int row = 1; row <= console::Screen::rows; ++row)
            for (int column = 1; column <= console::Screen::columns; ++column) {
                console::Screen::Cell const& cell = test.screen.cell({row, column});
                if (cell.character == ' ')
                    continue;
                EXPECT_EQ(cell.attribute, colors.text()) << "row " << row << " column " << column;
                // Row numbers start at 1, so 0 can stand for no character found yet.
                first = first == 0 ? row : first;
                last = row;
            }
        EXPECT_EQ(first, 3);
        EXPECT_EQ(last, 39);
        EXPECT_EQ(test.screen.scrollCount(), 0u);
    }
}

}
}
