#include <gtest/gtest.h>

#include "console/prompt.h"
#include "support/program_run.h"

using console::TextPos;
using testing_support::ScriptedKeys;

namespace {

// A console whose keys come from a script.
struct PromptFixture {
    explicit PromptFixture(std::string_view keyBytes) : keys {keyBytes} { }
    console::Console console() { return {run.screen, keys, run.clock, run.files, run.programs}; }

    testing_support::ProgramRun run;
    ScriptedKeys keys;
};

}

TEST(Prompt, ShowsThePromptAndEchoesTheReply)
{
    PromptFixture fixture {"12\r"};
    console::Console console = fixture.console();
    console.screen.locate({2, 23});
    EXPECT_EQ(console::promptNumber(console, "Number of Month to goto(0 = ESC)"), 12.0f);
    EXPECT_EQ(console.screen.rowText(2).substr(22, 36), "Number of Month to goto(0 = ESC)? 12");
    EXPECT_EQ(console.screen.cursor(), (TextPos {3, 1}));
}

TEST(Prompt, BackspaceTakesBackTheLastCharacterAndOtherKeysAreIgnored)
{
    PromptFixture fixture {std::string {"ab\x7f"} + "c" + std::string {"\0H", 2} + "\x1b" + "\xe9" + "\r"};
    console::Console console = fixture.console();
    console.screen.locate({5, 1});
    EXPECT_EQ(console::promptText(console, ""), "ac");
    EXPECT_EQ(console.screen.rowText(5).substr(0, 5), "? ac ");
}

TEST(Prompt, BackspaceWorksAcrossTheEndOfARow)
{
    PromptFixture fixture {"xyz\x7f\x7f\r"};
    console::Console console = fixture.console();
    console.screen.locate({5, 77});
    EXPECT_EQ(console::promptText(console, ""), "x");
    EXPECT_EQ(console.screen.rowText(5).substr(76, 4), "? x ");
    EXPECT_EQ(console.screen.cell({6, 1}).character, ' ');
}

TEST(Prompt, ARejectedReplyIsAskedAgainAfterRedoFromStart)
{
    PromptFixture fixture {"5x\r7\r"};
    console::Console console = fixture.console();
    console.screen.locate({2, 34});
    EXPECT_EQ(console::promptNumber(console, "Year"), 7.0f);
    EXPECT_EQ(console.screen.rowText(2).substr(33, 8), "Year? 5x");
    EXPECT_EQ(console.screen.rowText(3).substr(0, 16), "Redo from start ");
    EXPECT_EQ(console.screen.rowText(4).substr(0, 8), "Year? 7 ");
}

TEST(Prompt, TextWithACommaIsAskedAgainUnlessQuoted)
{
    PromptFixture fixture {"a,b\r\"a,b\"\r"};
    console::Console console = fixture.console();
    console.screen.locate({10, 1});
    EXPECT_EQ(console::promptText(console, "Name"), "a,b");
    EXPECT_EQ(console.screen.rowText(11).substr(0, 15), "Redo from start");
}
