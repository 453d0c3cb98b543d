#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "colours/color_file.h"
#include "support/program_run.h"

using colours::ColorSlots;
using testing_support::ProgramRun;

namespace {

// A COLORS.DAT of these bytes read through the file reader.
colours::ColorFileReading readContent(std::string const& content)
{
    testing_support::TempDir const dir;
    dir.write("COLORS.DAT", content);
    platform::PosixFiles files {dir.path()};
    return colours::readColorFile(*files.readLines("COLORS.DAT"));
}

ino_t inodeOf(std::filesystem::path const& path)
{
    struct stat file {};
    ::stat(path.c_str(), &file);
    return file.st_ino;
}

}

TEST(ColorFile, ContentsTheSlotsTheyGiveAndWhetherARewriteLosesAnything)
{
    struct Case {
        char const* content;
        ColorSlots slots;
        bool understood;
    };
    ColorSlots const defaults {};
    Case const cases[] {
        {"", defaults, true},
        {"\r\n \r\n", defaults, true},
        {"50\r\n", defaults, true},                                          // the new-file marker alone
        {"8\r\n7\r\n2\r\n3\r\n12\r\n", {{8, 7, 2, 3, 12}}, true},
        {"39\n7\n4\n5\n9", {{39, 7, 4, 5, 9}}, true},                       // bare LF, no final line end
        {"39\r7\r4\r5\r9\r", {{39, 7, 4, 5, 9}}, true},                     // CR alone
        {"\xEF\xBB\xBF" "39\r\n7\r\n4\r\n5\r\n9\r\n", {{39, 7, 4, 5, 9}}, true},  // byte order mark
        {"8\r\n7\r\n2\r\n3\r\n12\r\n50\r\n", {{8, 7, 2, 3, 12}}, true},     // a marker left behind
        {"8\r\n7\r\n2\r\n3\r\n12\r\nanything\r\n", {{8, 7, 2, 3, 12}}, true},
        {"\t8 \r\n7\r\n2\r\n3\r\n12\r\n", {{8, 7, 2, 3, 12}}, false},       // blanks around a value
        {"8,7,2,3,12\r\n", {{8, 7, 2, 3, 12}}, false},                        // five values on one line
        {"50\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},                 // a first value of 50 counts as new
        {"8\r\n7\r\n2\r\n", defaults, false},                             // fewer than five values
        {"8\r\n7\r\n2\r\n3", defaults, false},                             // the last joins no marker
        {"64\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},                 // no display colour
        {"8\r\n16\r\n2\r\n3\r\n12\r\n", defaults, false},                 // no attribute
        {"8\r\n7\r\n2\r\n-1\r\n12\r\n", defaults, false},
        {"red\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},
        {"50.4\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},               // would be written back as the marker
        {"8\r\n7\r\n2.5\r\n3\r\n12\r\n", defaults, false},
    };
    for (Case const& c : cases) {
        colours::ColorFileReading const read = readContent(c.content);
        EXPECT_EQ(read.slots, c.slots) << '"' << c.content << '"';
        EXPECT_EQ(read.understood, c.understood) << '"' << c.content << '"';
    }
}

TEST(ColorFile, AStartWritesTheFiveValuesOnlyWhenTheBytesChangeAndKeepsWhatItDidNotUnderstand)
{
    ProgramRun program;
    program.dir.write("COLORS.DAT", "39\n7\n4\n5\n9\n50\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "39\r\n7\r\n4\r\n5\r\n9\r\n");
    EXPECT_FALSE(program.dir.exists("COLORS.DAT.BAK"));
    EXPECT_EQ(program.screen.paletteEntry(0), 39);
    EXPECT_EQ(program.screen.paletteEntry(1), 5);

    ino_t const written = inodeOf(program.dir / "COLORS.DAT");
    program.run("");
    EXPECT_EQ(inodeOf(program.dir / "COLORS.DAT"), written) << "a file in its own form is not written again";

    program.dir.write("COLORS.DAT", "99\r\n");
    program.run("");
    EXPECT_EQ(program.dir.read("COLORS.DAT"), "7\r\n5\r\n4\r\n1\r\n10\r\n");
    EXPECT_EQ(program.dir.read("COLORS.DAT.BAK"), "99\r\n");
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
        EXPECT_EQ(program.finalState.colors, readContent(c.file).slots);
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
