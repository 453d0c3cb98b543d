/*
 * Runs the number and text prompts on a screen model with scripted keys instead of a keyboard.
 * Each case places the cursor, asks one question, compares the reply, and then hands the fixture
 * to a shared check of the rows, the cursor and the number of keys awaited.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/prompt.h"
#include "support/scripted_keys.h"

using console::TextPos;
using testing_support::ScriptedKeys;

namespace {

// A screen and the keys typed at it.
struct PromptFixture {
    explicit PromptFixture(std::string_view keyBytes) : keys {keyBytes} { }

    console::Screen screen;
    ScriptedKeys keys;
    // Initialized from the two members above, which therefore stand before it: members are built
    // in the order they are declared.
    console::Typing typing {screen, keys};
};

// Text the screen shows from a cell on.
struct Shown {
    TextPos from;
    std::string text;
};

// What a prompt leaves: the texts on its rows, the cursor on the row after the
// answer, and every key of the line awaited with a typing cursor.
void expectLeft(PromptFixture const& fixture, std::vector<Shown> const& shown, TextPos cursor, std::string_view keys,
    char const* what)
{
    // Screen columns count from 1 and string positions from 0, hence the column less 1.
    for (Shown const& expected : shown)
        EXPECT_EQ(fixture.screen.rowText(expected.from.row).substr(expected.from.column - 1, expected.text.size()),
            expected.text)
            << what << ": row " << expected.from.row;
    EXPECT_EQ(fixture.screen.cursor(), cursor) << what;
    // The waits must match the keys in the script, so a prompt that returns before its keys are
    // used up fails here.
    EXPECT_EQ(fixture.keys.typedWaits(), testing_support::keyScript(keys).size()) << what;
}

}

TEST(Prompt, ANumberReplyIsEchoedAfterThePromptOrAskedAgainAfterRedoFromStart)
{
    struct Case {
        char const* what;
        std::string keys;
        TextPos at;
        char const* prompt;
        float reply;
        std::vector<Shown> shown;
        TextPos cursor;
    };
    // In the second case the refused line leaves the cursor at row 3, column 1, so the message
    // stands directly below the question. The question then comes again in row 4 from column 1,
    // not from column 34 where it was first asked.
    Case const cases[] {{"a reply echoed", "12\r", {2, 23}, "Number of Month to goto(0 = ESC)", 12.0f,
                            {{{2, 23}, "Number of Month to goto(0 = ESC)? 12"}}, {3, 1}},
        {"a rejected reply asked again", "5x\r7\r", {2, 34}, "Year", 7.0f,
            {{{2, 34}, "Year? 5x"}, {{3, 1}, "Redo from start "}, {{4, 1}, "Year? 7 "}}, {5, 1}}};
    for (Case const& c : cases) {
        PromptFixture fixture {c.keys};
        fixture.screen.locate(c.at);
        EXPECT_EQ(console::promptNumber(fixture.typing, c.prompt), c.reply) << c.what;
        expectLeft(fixture, c.shown, c.cursor, c.keys, c.what);
    }
}

TEST(Prompt, ATextReplyIsEditedWithBackspaceAndAskedAgainWhenItIsNoSingleItem)
{
    using namespace std::string_literals;
    struct Case {
        char const* what;
        std::string keys;
        TextPos at;
        char const* prompt;
        std::string reply;
        std::vector<Shown> shown;
        TextPos cursor;
    };
    // The first literal is split after \x7f because the escape would otherwise take the c as
    // another hex digit, and the s suffix keeps the zero byte inside the string. In the second
    // case "? " fills columns 77 and 78, x and y end the row and z stands in row 6, so two
    // backspaces must blank a cell in each row.
    Case const cases[] {{"backspace takes back the last character, other keys are ignored",
                            "ab\x7f"
                            "c\0H\x01\t\r"s,
                            {5, 1}, "", "ac", {{{5, 1}, "? ac "}}, {6, 1}},
        {"backspace works across the end of a row", "xyz\x7f\x7f\r", {5, 77}, "", "x",
            {{{5, 77}, "? x "}, {{6, 1}, " "}}, {6, 1}},
        {"a comma asks again unless quoted", "a,b\r\"a,b\"\r", {10, 1}, "Name", "a,b", {{{11, 1}, "Redo from start"}},
            {13, 1}}};
    for (Case const& c : cases) {
        PromptFixture fixture {c.keys};
        fixture.screen.locate(c.at);
        EXPECT_EQ(console::promptText(fixture.typing, c.prompt), c.reply) << c.what;
        expectLeft(fixture, c.shown, c.cursor, c.keys, c.what);
    }
}
