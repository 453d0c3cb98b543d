#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "console/typing.h"

namespace console {

// The longest reply the line editor takes. It spans at most two rows from any
// column, so a reply scrolls the screen by one row at the most.
inline constexpr std::size_t longestReply = 78;

// Reads one line from the keyboard with echo from the cursor, one cell per
// character, wrapping after column 80 onto the next row. Keys 32 ... 255 but
// 127 are typed in at the typing position; Backspace takes back the character
// before it and Delete the one at it; Left, Right, Home and End move it; ESC
// takes back the whole line. Enter ends the line and moves the cursor to
// column 1 of the row after it. Every other key is ignored. While a key is
// awaited the screen's cursor stands where the next character goes.
std::string editLine(Typing typing);

// Prints text at the cursor the way the line editor echoes it, one character
// at a time: a text that runs past the row's end goes on in column 1 of the
// next row, where printing it as one item would move it whole to the next
// row. So an answer shown again stands in the cells its typing used.
void echoText(Screen& screen, std::string_view text);

// The same, but ESC on a line that is already empty gives nullopt: the typist
// leaves the question. ESC on a line with text still takes the line back.
std::optional<std::string> editLineOrLeave(Typing typing);

}
