#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace icalendar {

// The text lines an item of another calendar is stored with, as the entry
// stores typed ones: SUMMARY's lines, then DESCRIPTION's, with a timed
// event's start time "09:30 " before the first line. Lines are converted
// from UTF-8 to code page 437 (a character it lacks becomes "?"), broken at
// blanks where possible into lines of at most 35 characters (a word longer
// than that is broken where it must), and a line that would begin with "@"
// gets a blank before it.
// Empty lines at the end go; at most 251 lines are kept, and the empty line
// that ends every appointment follows them.
std::vector<std::string> importedTextLines(std::string_view summary, std::string_view description,
    std::optional<int> startMinute);

}
