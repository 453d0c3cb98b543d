#include <gtest/gtest.h>

#include "colours/color_file.h"
#include "support/program_run.h"

using colours::ColorSlots;
using testing_support::ProgramRun;

TEST(ColorFile, ContentsAndTheSlotsTheyGive)
{
    struct Case {
        char const* content;
        ColorSlots slots;
    };
    ColorSlots const defaults {};
    Case const cases[] {
        {"", defaults},
        {"8\r\n7\r\n2\r\n3\r\n12\r\n", {{8, 7, 2, 3, 12}}},
        {"39\n7\n4\n5\n9", {{39, 7, 4, 5, 9}}},                       // bare LF, no final line end
        {"8\r\n7\r\n2\r\n3\r\n12\r\n50\r\n", {{8, 7, 2, 3, 12}}},     // a marker left behind
        {"50\r\n7\r\n2\r\n3\r\n12\r\n", defaults},                      // a first value of 50 counts as new
        {"8\r\n7\r\n2\r\n", defaults},                                  // fewer than five values
        {"8\r\n7\r\n2\r\n3", defaults},                                  // the last joins no marker
        {"64\r\n7\r\n2\r\n3\r\n12\r\n", defaults},                      // no display colour
        {"8\r\n16\r\n2\r\n3\r\n12\r\n", defaults},                      // no attribute
        {"8\r\n7\r\n2\r\n-1\r\n12\r\n", defaults},
        {"red\r\n7\r\n2\r\n3\r\n12\r\n", defaults},
        {"50.4\r\n7\r\n2\r\n3\r\n12\r\n", defaults},                    // would be written back as the marker
        {"8\r\n7\r\n2.5\r\n3\r\n12\r\n", defaults},
    };
    for (Case const& c : cases)
        EXPECT_EQ(colours::colorSlotsFrom(c.content), c.slots) << '"' << c.content << '"';
}

TEST(ColorFile, EveryStartRewritesTheFileWithItsFiveValues)
{
    ProgramRun program;
    program.dir.write("COLORS.DAT", "39\n7\n4\n5\n9\n50\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "39\r\n7\r\n4\r\n5\r\n9\r\n");
    EXPECT_EQ(program.screen.paletteEntry(0), 39);
    EXPECT_EQ(program.screen.paletteEntry(1), 5);
    program.dir.write("COLORS.DAT", "99\r\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "7\r\n5\r\n4\r\n1\r\n10\r\n");
}

TEST(ColorScheme, ChoosingASchemeSavesItAndRestartsOnToday)
{
    struct Case {
        char key;
        char const* file;
        int background, attributeOne;
    };
    for (Case c : {Case {'1', "8\r\n7\r\n2\r\n3\r\n12\r\n", 8, 3}, Case {'2', "7\r\n5\r\n4\r\n1\r\n10\r\n", 7, 1},
             Case {'3', "39\r\n7\r\n4\r\n5\r\n9\r\n", 39, 5}}) {
        ProgramRun program;
        program.run(std::string {"UUUSCx\r"} + c.key);
        EXPECT_EQ(program.dir.read("COLORS.DAT"), c.file) << c.key;
        EXPECT_EQ(program.screen.paletteEntry(0), c.background) << c.key;
        EXPECT_EQ(program.screen.paletteEntry(1), c.attributeOne) << c.key;
        EXPECT_EQ(program.finalState.calendar.shownMonth, 12) << "back on today's month";
        EXPECT_EQ(program.finalState.colors.values, colours::colorSlotsFrom(c.file).values);
    }
}

TEST(ColorScheme, TheSchemePromptAndEscLeaveEverythingAsItWas)
{
    ProgramRun program;
    program.run("USC");
    EXPECT_EQ(program.text(2, 10, 73), "1 = COLOR SCHEME 1     2 = COLOR SCHEME 2     3 = COLOR SCHEME 3");
    program.dir.write("COLORS.DAT", "39\r\n7\r\n4\r\n5\r\n9\r\n");
    program.run("USC4\x1b");
    EXPECT_EQ(program.finalState.calendar.shownMonth, 11) << "the shown date is kept";
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "39\r\n7\r\n4\r\n5\r\n9\r\n");
    EXPECT_EQ(program.text(2, 2, 9), "UP\\DOWN ");
}
