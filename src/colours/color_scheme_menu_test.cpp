/*
 * Runs the scheme menu on scripted keys, with a fresh console for each case, and checks the
 * answer, the number of keys asked for and COLORS.DAT afterwards. A second test looks at the
 * screen row the choices are printed on. The three scheme strings serve both as the file before
 * and as the file expected, so a case can start from another scheme than the one it picks.
 */
#include "colours/color_scheme_menu.h"

#include <optional>

#include <gtest/gtest.h>

#include "colours/color_file.h"
#include "support/test_console.h"

namespace colours {
namespace {

std::string const schemeOne = "8\r\n7\r\n2\r\n3\r\n12\r\n";
std::string const schemeTwo = "7\r\n5\r\n4\r\n1\r\n10\r\n";
std::string const schemeThree = "39\r\n7\r\n4\r\n5\r\n9\r\n";

TEST(ColorSchemeMenu, OneTwoAndThreeSaveTheirSchemeEscCancelsAndOtherKeysAreIgnored)
{
    using namespace std::string_literals;
    struct Case {
        char const* what;
        std::optional<std::string> before;  // COLORS.DAT, or none
        std::string keys;
        SchemeChoice choice;
        std::optional<std::string> after;
    };
    // The s suffix keeps the zero bytes inside the key strings; a plain literal would end at the
    // first one, before the key that answers.
    Case const cases[] {
        {"1", schemeTwo, "1", SchemeChoice::Chosen, schemeOne},
        {"2", schemeThree, "2", SchemeChoice::Chosen, schemeTwo},
        {"3", schemeOne, "3", SchemeChoice::Chosen, schemeThree},
        {"3 over a file not understood", "red\r\n", "3", SchemeChoice::Chosen, schemeThree},
        {"1 with no file yet", std::nullopt, "1", SchemeChoice::Chosen, schemeOne},
        {"ESC", schemeThree, "\x1b", SchemeChoice::Cancelled, schemeThree},
        {"ESC with no file", std::nullopt, "\x1b", SchemeChoice::Cancelled, std::nullopt},
        {"other keys, then 2", schemeOne, "40x \r\b\0H\0;\0G2"s, SchemeChoice::Chosen, schemeTwo},
        {"other keys, then ESC", schemeOne, "9q\r\0K\x1b"s, SchemeChoice::Cancelled, schemeOne},
    };
    for (Case const& c : cases) {
        testing_support::TestConsole test {c.keys};
        if (c.before)
            test.dir.write(colorFileName, *c.before);
        EXPECT_EQ(chooseColorScheme(test.io), c.choice) << c.what;
        EXPECT_EQ(test.keys.waits(), testing_support::keyScript(c.keys).size()) << c.what << ": the last key answers";
        // No file and an empty file are different results: ESC with no file must not create one.
        std::optional<std::string> const after
            = test.dir.exists(colorFileName) ? std::optional {test.dir.read(colorFileName)} : std::nullopt;
        EXPECT_EQ(after, c.after) << c.what;
    }
}

TEST(ColorSchemeMenu, TheChoicesStandOnTheClearedPromptRowInsideItsBox)
{
    testing_support::TestConsole test {"\x1b"};
    test.screen.locate({2, 1});
    test.screen.printText(std::string(80, 'X'), console::LineEnd::No);
    chooseColorScheme(test.io);
    // 1 + 8 + 64 + 5 + 2 = 80 columns: the text starts in column 10, and columns 1, 79 and 80 keep
    // their X.
    EXPECT_EQ(test.screen.rowText(2),
        "X" + std::string(8, ' ') + "1 = COLOR SCHEME 1     2 = COLOR SCHEME 2     3 = COLOR SCHEME 3"
            + std::string(5, ' ') + "XX");
}

}
}
