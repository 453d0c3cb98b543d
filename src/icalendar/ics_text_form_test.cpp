/*
 * Checks the readable form, the decision whether it is enough, the exact form in both directions,
 * and the comparison that ties the two together. Lines are given in code page 437, while the
 * expected summaries and descriptions are UTF-8.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_text_form.h"

namespace icalendar {
namespace {

using Lines = std::vector<std::string>;

TEST(IcsTextForm, SummaryIsTheFirstLineAndDescriptionTheRest)
{
    PlainText const text = plainTextOf({"", "Dentist", "", "M\x81ller", "", ""});
    EXPECT_EQ(text.summary, "Dentist");
    // The empty line between the two texts stays as a leading LF, while those at the end are gone.
    EXPECT_EQ(text.description, "\nMüller");
    EXPECT_EQ(plainTextOf({"", ""}).summary, "");
    EXPECT_EQ(plainTextOf({"Standup", ""}).description, "");
}

TEST(IcsTextForm, ExactLinesGoWhereSummaryAndDescriptionWouldChangeThem)
{
    struct Case {
        char const* what;
        Lines lines;
        bool needed;
    };
    // An import always ends with one empty line, so {""} comes back unchanged but {} and
    // {"Dentist"} do not. The 300 lines would change too, yet they exceed the room of an entry and
    // the answer is false.
    Case const cases[] {
        {"one line", {"Dentist", ""}, false},
        {"several lines", {"Dentist", "Dr. M\x81ller", "bring card", ""}, false},
        {"no text", {""}, false},
        {"a line beginning with a blank and @", {" @home", ""}, false},
        {"no lines at all", {}, true},
        {"only empty lines", {"", "", ""}, true},
        {"an empty line first", {"", "Sale", ""}, true},
        {"blanks at the ends of the first line", {" Dentist ", ""}, true},
        {"a tab at the end of the last line", {"Dentist", "card\t", ""}, true},
        {"two empty lines at the end", {"Dentist", "", ""}, true},
        {"no empty line at the end", {"Dentist"}, true},
        {"a line longer than an entry's", {std::string(40, 'x'), ""}, true},
        {"more lines than an entry holds", Lines(300, "x"), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(needsExactLines(c.lines), c.needed) << c.what;
}

TEST(IcsTextForm, ExactLinesComeBackAsTheyWereAndNothingTheFileCannotHold)
{
    // No lines and one empty line must stay distinct. The third set holds every printable
    // character that is escaped, together with a tab, a control byte and bytes above 7F.
    for (Lines const& lines : {Lines {}, Lines {""}, Lines {" a/b%c;d,e\\f:g\"h ", "\t\x81\xFF\x01", "", ""}}) {
        std::string const value = exactLinesValue(lines);
        EXPECT_EQ(value.find_first_of(" \t\\;,:\""), std::string::npos) << value;
        EXPECT_EQ(linesOfExactValue(value), lines) << value;
    }
    EXPECT_EQ(exactLinesValue({"a b", ""}), "2/a%20b/");
    // In order: no count, a wrong count, one line too few, one too many, a cut escape, a digit
    // that is not hexadecimal, then "@", CR and NUL, and a count of 253, one over the limit.
    for (std::string const& value : std::vector<std::string> {"", "x/a", "2/a", "1/a/b", "1/%4", "1/%G0", "1/@home",
             "1/a%0Db", "1/a%00", "253" + std::string(253, '/')})
        EXPECT_FALSE(linesOfExactValue(value)) << value;
    EXPECT_TRUE(linesOfExactValue("252" + std::string(252, '/')));
}

TEST(IcsTextForm, ExactLinesSpeakOnlyForTheTextTheyWereExportedWith)
{
    Lines const lines {" Dentist ", "card\t", "", ""};
    // The blanks and the tab at the ends do not matter, but a changed word or a missing
    // description does.
    EXPECT_TRUE(stillPlainTextOf(lines, "Dentist", "card"));
    EXPECT_TRUE(stillPlainTextOf(lines, " Dentist", "card\n"));
    EXPECT_FALSE(stillPlainTextOf(lines, "Doctor", "card"));
    EXPECT_FALSE(stillPlainTextOf(lines, "Dentist", ""));
}

}
}
