/*
 * Runs importedTextLines over a table of summaries, descriptions and start times, then over more
 * lines than an entry can keep. Inputs are UTF-8 bytes and expected lines are code page 437 bytes,
 * so the two sides of a row may spell the same character differently. Every expected list ends
 * with the empty line that closes an appointment.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_import_text.h"

namespace icalendar {
namespace {

TEST(IcsImportText, TextIsStoredAsTheEntryStoresLines)
{
    struct Case {
        char const* what;
        std::string summary;
        std::string description;
        std::optional<int> startMinute;
        std::vector<std::string> lines;
    };
    // The blank put before "@" counts towards the 35 characters: " @" leaves room for 33 of the 40
    // letters, and 7 go to the next line. In the last row the lone byte FF is not valid UTF-8 and
    // becomes "?" as well.
    Case const cases[] {
        {"summary then description", "Dentist", "Dr. Weiss\nbring card", {},
            {"Dentist", "Dr. Weiss", "bring card", ""}},
        {"a description that repeats the summary", "Dentist", "Dentist\nbring card\n\n", {},
            {"Dentist", "Dentist", "bring card", ""}},
        {"a summary of several lines", "one\ntwo", "three", {}, {"one", "two", "three", ""}},
        {"nothing at all", "", "", {}, {""}},
        {"a timed event", "Dentist", "", 9 * 60 + 30, {"09:30 Dentist", ""}},
        {"CR LF and CR", "", "one\r\ntwo\rthree", {}, {"one", "two", "three", ""}},
        {"broken at the last blank that fits", "", "Stand-up at nine, then mail; then the reports for the week", {},
            {"Stand-up at nine, then mail; then", "the reports for the week", ""}},
        {"a word longer than a line", "", std::string(40, 'x'), {}, {std::string(35, 'x'), std::string(5, 'x'), ""}},
        {"no line starts with @", "@home", "@" + std::string(40, 'a'), {},
            {" @home", " @" + std::string(33, 'a'), std::string(7, 'a'), ""}},
        {"code page 437, and ? for what it lacks", "M\xC3\xBCller \xE2\x82\xAC \xE2\x99\xAA", "caf\xC3\xA9\xFF", {},
            {"M\x81ller ? ?", "caf\x82?", ""}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(importedTextLines(c.summary, c.description, c.startMinute), c.lines) << c.what;
}

TEST(IcsImportText, AtMost252LinesWithTheEmptyOneLast)
{
    std::string description;
    for (int i = 0; i < 300; ++i)
        description += "line " + std::to_string(i) + "\n";
    std::vector<std::string> const lines = importedTextLines("", description, {});
    ASSERT_EQ(lines.size(), 252u);
    EXPECT_EQ(lines[250], "line 250");
    EXPECT_EQ(lines[251], "");
}

}
}
