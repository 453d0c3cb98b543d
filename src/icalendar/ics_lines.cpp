/*
 * Prepares iCalendar TEXT values and writes content lines folded by octets. The two steps are
 * separate: writeContentLine folds the value exactly as it gets it, so a text has to go through
 * escapedText first.
 */
#include "icalendar/ics_lines.h"

namespace icalendar {

namespace {

constexpr std::size_t widestLine = 75;

bool continuesCharacter(char byte)
{
    // Every octet of a UTF-8 character after its first has the bits 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The end of the longest piece from start that fits in room octets and ends
// on a character boundary.
std::size_t pieceEnd(std::string_view line, std::size_t start, std::size_t room)
{
    std::size_t end = start + room;
    if (end >= line.size())
        return line.size();
    // line[end] is the first octet left out, so the cut moves back until a character starts there.
    while (end > start && continuesCharacter(line[end]))
        --end;
    return end;
}

}

std::string escapedText(std::string_view text)
{
    std::string value;
    for (char const character : text) {
        if (character == '\\' || character == ',' || character == ';')
            value += '\\';
        if (character == '\n')
            value += "\\n";
        else
            value += character;
    }
    return value;
}

void writeContentLine(console::TextOutput& out, std::string_view nameAndParameters, std::string_view value)
{
    std::string line {nameAndParameters};
    line += ':';
    line += value;
    std::string_view const whole {line};
    std::size_t start = 0;
    std::size_t end = pieceEnd(whole, start, widestLine);
    out.write(whole.substr(start, end - start));
    out.write("\r\n");
    while (end < whole.size()) {
        start = end;
        // The blank that starts a continuation line counts towards the 75 octets, which leaves 74.
        end = pieceEnd(whole, start, widestLine - 1);
        out.write(" ");
        out.write(whole.substr(start, end - start));
        out.write("\r\n");
    }
}

}
