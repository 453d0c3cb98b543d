#include <gtest/gtest.h>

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
    console::Typing typing {screen, keys};
};

}

TEST(Prompt, ShowsThePromptAndEchoesTheReply)
{
    PromptFixture fixture {"12\r"};
    fixture.screen.locate({2, 23});
    EXPECT_EQ(console::promptNumber(fixture.typing, "Number of Month to goto(0 = ESC)"), 12.0f);
    EXPECT_EQ(fixture.screen.rowText(2).substr(22, 36), "Number of Month to goto(0 = ESC)? 12");
    EXPECT_EQ(fixture.screen.cursor(), (TextPos {3, 1}));
    EXPECT_EQ(fixture.keys.typedWaits(), 3u) << "every key of the line is awaited with a typing cursor";
}

TEST(Prompt, BackspaceTakesBackTheLastCharacterAndOtherKeysAreIgnored)
{
    PromptFixture fixture {std::string {"ab\x7f"} + "c" + std::string {"\0H", 2} + "\x01\t" + "\r"};
    fixture.screen.locate({5, 1});
    EXPECT_EQ(console::promptText(fixture.typing, ""), "ac");
    EXPECT_EQ(fixture.screen.rowText(5).substr(0, 5), "? ac ");
}

TEST(Prompt, BackspaceWorksAcrossTheEndOfARow)
{
    PromptFixture fixture {"xyz\x7f\x7f\r"};
    fixture.screen.locate({5, 77});
    EXPECT_EQ(console::promptText(fixture.typing, ""), "x");
    EXPECT_EQ(fixture.screen.rowText(5).substr(76, 4), "? x ");
    EXPECT_EQ(fixture.screen.cell({6, 1}).character, ' ');
}

TEST(Prompt, ARejectedReplyIsAskedAgainAfterRedoFromStart)
{
    PromptFixture fixture {"5x\r7\r"};
    fixture.screen.locate({2, 34});
    EXPECT_EQ(console::promptNumber(fixture.typing, "Year"), 7.0f);
    EXPECT_EQ(fixture.screen.rowText(2).substr(33, 8), "Year? 5x");
    EXPECT_EQ(fixture.screen.rowText(3).substr(0, 16), "Redo from start ");
    EXPECT_EQ(fixture.screen.rowText(4).substr(0, 8), "Year? 7 ");
}

TEST(Prompt, TextWithACommaIsAskedAgainUnlessQuoted)
{
    PromptFixture fixture {"a,b\r\"a,b\"\r"};
    fixture.screen.locate({10, 1});
    EXPECT_EQ(console::promptText(fixture.typing, "Name"), "a,b");
    EXPECT_EQ(fixture.screen.rowText(11).substr(0, 15), "Redo from start");
}
