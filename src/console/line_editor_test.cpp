/*
 * Plays scripted keys into console::editLine on a fresh screen for each case and checks what is
 * returned and what stays on view. The first test compares the line and the text in the screen's
 * rows; the second records the cursor at each wait for a key and once more after Enter. Each
 * script ends in "\r", the Enter that finishes the edit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/line_editor.h"
#include "support/scripted_keys.h"

using namespace std::string_literals;
using console::TextPos;
using testing_support::ScriptedKeys;

namespace {

// Headless key bytes of the editing keys.
std::string const left = "\0K"s;
// The s suffix keeps the leading NUL: as a plain literal, "\0M" would make an empty std::string
// and the key would drop out of the script.
std::string const right = "\0M"s;
std::string const home = "\0G"s;
std::string const end = "\0O"s;
std::string const erase = "\0S"s;
std::string const backspace = "\x7f";
std::string const escape = "\x1b";

struct Shown {
    TextPos from;
    std::string text;
};

}

TEST(LineEditor, EditsInsideTheLineAndEchoesWhatItHolds)
{
    struct Case {
        char const* what;
        TextPos start;
        std::string keys;
        std::string line;
        std::vector<Shown> shown;
    };
    // The expected texts run on into blanks to show that cells no longer used are cleared: ESC
    // after "hello", then "hi", must leave "hi" and five blanks. The rows are read after Enter, so
    // in the scrolling case what started on row 43 is looked for on row 41.
    Case const cases[] {{"typed in at the cursor", {5, 1}, "acd" + left + left + "b\r", "abcd", {{{5, 1}, "abcd "}}},
        {"Home, then End", {5, 1}, "bc" + home + "a" + end + "d\r", "abcd", {{{5, 1}, "abcd "}}},
        {"Delete takes the character at the cursor", {5, 1}, "abcd" + home + right + erase + "\r", "acd",
            {{{5, 1}, "acd  "}}},
        {"Backspace takes the character before it", {5, 1}, "abcd" + left + backspace + "\r", "abd",
            {{{5, 1}, "abd  "}}},
        {"ESC takes back the line, typing goes on", {5, 1}, "hello" + left + escape + "hi\r", "hi",
            {{{5, 1}, "hi     "}}},
        {"nothing to move past or take", {5, 1},
            left + backspace + erase + "a" + right + erase + home + left + backspace + "b\r", "ba", {{{5, 1}, "ba "}}},
        {"code page 437 bytes are typed, control codes are not", {5, 1}, "\x01\x1f \x82~\xff\t\r", " \x82~\xff",
            {{{5, 1}, " \x82~\xff "}}},
        {"the longest reply", {5, 1}, std::string(80, 'x') + "\r", std::string(78, 'x'),
            {{{5, 1}, std::string(78, 'x') + "  "}}},
        {"an insertion moves the rest across the row end", {5, 79}, "abcd" + home + "Z\r", "Zabcd",
            {{{5, 79}, "Za"}, {{6, 1}, "bcd "}}},
        {"a deletion moves it back", {5, 79}, "abcd" + home + erase + "\r", "bcd", {{{5, 79}, "bc"}, {{6, 1}, "d "}}},
        {"the line scrolls the screen and is still edited", {43, 79}, "abcd" + home + "Z\r", "Zabcd",
            {{{41, 79}, "Za"}, {{42, 1}, "bcd "}}}};
    for (Case const& c : cases) {
        console::Screen screen;
        ScriptedKeys keys {c.keys};
        screen.locate(c.start);
        EXPECT_EQ(console::editLine({screen, keys}), c.line) << c.what;
        // Columns count from 1, string positions from 0: column 79 is position 78.
        for (Shown const& shown : c.shown)
            EXPECT_EQ(screen.rowText(shown.from.row).substr(shown.from.column - 1, shown.text.size()), shown.text)
                << c.what << ", row " << shown.from.row;
    }
}

TEST(LineEditor, TheCursorStandsWhereTheNextCharacterGoes)
{
    struct Case {
        char const* what;
        TextPos start;
        std::string keys;
        // One position for each key, Enter included, taken before that key acts; a two-byte key
        // counts once.
        std::vector<TextPos> atEachWait;
        TextPos afterEnter;
    };
    // A character typed into column 80 leaves the cursor at column 81 of the same row, and only
    // the next one takes it down: "c" moves it from {5, 81} to {6, 2}. Going left from there
    // passes {6, 1}, then {5, 80}.
    Case const cases[] {
        {"inside a row", {5, 10}, "abc" + left + left + home + end + backspace + left + escape + "\r",
            {{5, 10}, {5, 11}, {5, 12}, {5, 13}, {5, 12}, {5, 11}, {5, 10}, {5, 13}, {5, 12}, {5, 11}, {5, 10}},
            {6, 1}},
        {"across the end of a row", {5, 79},
            "ab" + std::string {"c"} + left + left + left + home + right + right + right + "\r",
            {{5, 79}, {5, 80}, {5, 81}, {6, 2}, {6, 1}, {5, 80}, {5, 79}, {5, 79}, {5, 80}, {6, 1}, {6, 2}}, {7, 1}},
        {"a row filled to its end", {5, 79}, "ab" + left + "\r", {{5, 79}, {5, 80}, {5, 81}, {5, 80}}, {6, 1}}};
    for (Case const& c : cases) {
        console::Screen screen;
        ScriptedKeys keys {c.keys};
        std::vector<TextPos> seen;
        keys.onWait = [&](console::Screen const& shown) { seen.push_back(shown.cursor()); };
        screen.locate(c.start);
        console::editLine({screen, keys});
        EXPECT_EQ(seen, c.atEachWait) << c.what;
        EXPECT_EQ(screen.cursor(), c.afterEnter) << c.what;
        EXPECT_EQ(keys.typedWaits(), keys.waits()) << c.what;
    }
}
