/*
 * Drives the whole sequence of pages with scripted keys and looks at the screen at each wait, the
 * moment a user would see it. One test compares the text of the pages, the other their colours.
 * Both hook into the console's wait callback, so the number of snapshots equals the number of keys
 * awaited.
 */
#include "info/ordering_screens.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_console.h"

namespace info {
namespace {

// Text in attribute 9, emphasis in attribute 12.
colours::ColorSlots const colors {{7, 5, 12, 9, 10}};

// The text rows of the screen at every wait for a key.
std::vector<std::vector<std::string>> pagesShown(testing_support::TestConsole& test)
{
    std::vector<std::vector<std::string>> shown;
    // The hook has to be set before the pages run. It copies the rows because the next page
    // overwrites the screen.
    test.keys.onWait = [&](console::Screen const& screen) {
        std::vector<std::string> rows;
        for (int row = 1; row <= console::Screen::rows; ++row)
            rows.push_back(screen.rowText(row));
        shown.push_back(rows);
    };
    showOrderingScreens(test.io, colors);
    return shown;
}

// The attributes of the characters a screen shows, blanks aside.
std::set<int> shadesShown(console::Screen const& screen)
{
    std::set<int> shades;
    for (int row = 1; row <= console::Screen::rows; ++row)
        for (int column = 1; column <= console::Screen::columns; ++column)
            if (screen.cell({row, column}).character != ' ')
                shades.insert(screen.cell({row, column}).attribute);
    return shades;
}

TEST(OrderingScreens, TheAddressPageWaitsForOAndEveryOtherPageForAnyKey)
{
    using namespace std::string_literals;
    struct Case {
        std::string keys;
        std::size_t addressWaits;  // the waits the address page stays for
    };
    // In the last case two x keys pass the first two pages. The address page then waits for q,
    // Enter, Escape, the two-byte key, 0, blank and O, which makes 7, and the final o ends the
    // closing line.
    Case const cases[] {
        {"xxox", 1},
        {"\r\x1bOx", 1},
        {"xxq\r\x1b\0;0 Oo"s, 7},
    };
    for (Case const& c : cases) {
        testing_support::TestConsole test {c.keys};
        auto const shown = pagesShown(test);
        std::string const name = testing::PrintToString(c.keys);
        // The 3 stands for the first page, the second page and the closing line, which wait once
        // each.
        ASSERT_EQ(shown.size(), 3 + c.addressWaits) << name << ": every key awaited";
        auto const& address = shown[2];
        // Index 2 is the first address snapshot, so repeats start at 3. With 7 waits this checks
        // indices 3 to 8; with 1 wait the loop does not run.
        for (std::size_t wait = 3; wait < 2 + c.addressWaits; ++wait)
            EXPECT_EQ(shown[wait], address) << name << ": the address page stays at wait " << wait + 1;
        auto const& closing = shown.back();
        // A set drops equal pages, so a size of 4 proves that no two of them show the same text.
        std::set<std::vector<std::string>> const pages {shown[0], shown[1], address, closing};
        EXPECT_EQ(pages.size(), 4u) << name << ": four pages of their own";
    }
}

TEST(OrderingScreens, EveryPageIsInTheTextColourAndThreeMarkEmphasisInTheSecond)
{
    testing_support::TestConsole test {"xxox"};
    std::vector<std::set<int>> shades;
    test.keys.onWait = [&](console::Screen const& screen) { shades.push_back(shadesShown(screen)); };
    showOrderingScreens(test.io, colors);
    std::set<int> const both {colors.text(), colors.alternateText()};
    // One set per wait, in page order. Comparing whole sets also catches a page that lost its
    // emphasis, not just one with a stray colour.
    EXPECT_EQ(shades, (std::vector<std::set<int>> {both, both, both, {colors.text()}}));
    EXPECT_EQ(test.screen.scrollCount(), 0u) << "no page scrolls";
}

}
}
