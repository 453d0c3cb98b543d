#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace icalendar {

// An appointment's text lines (code page 437) as SUMMARY and DESCRIPTION
// carry them, in UTF-8 and not yet escaped: SUMMARY is the first line that
// is not empty, DESCRIPTION the lines after it up to the last one that is
// not empty, joined by LF. Either may be empty.
struct PlainText {
    std::string summary;
    std::string description;
};

PlainText plainTextOf(std::vector<std::string> const& lines);

// One text line of the appointment file in UTF-8: a tab and ASCII stay as
// they are, every other byte becomes the character code page 437 shows.
std::string utf8OfLine(std::string_view line);

// Whether the lines would not come back as the same bytes from SUMMARY and
// DESCRIPTION alone, read by libical, which takes the blanks and tabs off
// both ends of a value, and stored as the import stores them: leading,
// trailing and closing empty lines, blanks at the ends, lines longer than an
// entry's. Such lines are exported in X-DAYWISE-LINES as well, up to the
// entry's room.
bool needsExactLines(std::vector<std::string> const& lines);

// X-DAYWISE-LINES: the count of lines, then each line after a "/", its
// bytes outside "!" ... "~" and the bytes % / \ ; , " : written as "%"
// and two upper-case hexadecimal digits, so no reader changes the value.
std::string exactLinesValue(std::vector<std::string> const& lines);

// The lines of an X-DAYWISE-LINES value; nullopt for a value not of that
// form, or lines the appointment file cannot hold as they are: more than an
// entry's room, a line beginning with "@" or holding a NUL, CR or LF.
std::optional<std::vector<std::string>> linesOfExactValue(std::string_view value);

// Whether the SUMMARY and DESCRIPTION read are still those the lines were
// exported with, blanks, tabs and line ends aside, so X-DAYWISE-LINES
// speaks for them and no other program has changed the text since.
bool stillPlainTextOf(std::vector<std::string> const& lines, std::string_view summary, std::string_view description);

}
