#pragma once
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

// The longest reply the line editor takes.
inline constexpr std::size_t longestReply = 255;

// Reads one line from the keyboard with echo at the cursor: bytes 32 ... 126
// are added and shown, Backspace takes back the last one, Enter ends the line
// and moves the cursor to column 1 of the next row. Other keys are ignored.
std::string editLine(Console& console);

// The prompt and "? ", then one edited line read as a text item. A reply that
// is no single text item gets "Redo from start" and the question again.
std::string promptText(Console& console, std::string_view prompt);

// The same for a number; an empty reply is 0.
float promptNumber(Console& console, std::string_view prompt);

}
