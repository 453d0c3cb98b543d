#pragma once
#include <string>
#include <string_view>

#include "console/text_output.h"

namespace icalendar {

// A UTF-8 text as an iCalendar TEXT value: a backslash, comma and semicolon
// escaped with a backslash, a LF as the two characters "\n". A tab stays a
// tab, the one control character a TEXT value may hold.
std::string escapedText(std::string_view text);

// Writes "NAME:value" (or "NAME;PARAMETER:value") with CR LF, folded so that
// no line holds more than 75 octets: each continuation line starts with one
// blank, and a UTF-8 character is never split.
void writeContentLine(console::TextOutput& out, std::string_view nameAndParameters, std::string_view value);

}
