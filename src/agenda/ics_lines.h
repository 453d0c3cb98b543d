#pragma once
#include <string>
#include <string_view>

#include "console/text_output.h"

namespace agenda {

// Adds one text line of the appointment file to an iCalendar TEXT value: the
// bytes from code page 437 as UTF-8, a backslash, comma and semicolon escaped
// with a backslash. A tab stays a tab, the one control character a TEXT value
// may hold. Lines of one value are joined by the two characters "\n".
void appendText(std::string& value, std::string_view line);

// Writes "NAME:value" (or "NAME;PARAMETER:value") with CR LF, folded so that
// no line holds more than 75 octets: each continuation line starts with one
// blank, and a UTF-8 character is never split.
void writeContentLine(console::TextOutput& out, std::string_view nameAndParameters, std::string_view value);

}
