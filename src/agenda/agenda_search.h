#pragma once
#include <cstddef>
#include <string_view>

#include "agenda/agenda_dates.h"
#include "agenda/text_spelling.h"
#include "console/files.h"
#include "console/text_output.h"

namespace agenda {

// The same text with each letter of code page 437 in lower case, so that
// two texts can be compared without regard to case ("MÜLLER" and "müller").
std::string foldedCase(std::string_view text);

// Prints, in file order, each appointment one of whose text lines holds
// text (code page 437) without regard to case: a heading of its kind in
// words and the next date it falls on from today ("Every Monday, next
// Monday, December 28, 2026"; "Single day, on no date" for one that falls
// on none), then its text lines as the agenda prints them. One blank line
// stands before every heading but the first. Answers how many appointments
// were printed; a missing file holds none. A file that cannot be read
// throws FatalError.
std::size_t printSearch(console::Files& files, std::string_view text, Day today, TextSpelling const& spelling,
    console::TextOutput& out);

}
