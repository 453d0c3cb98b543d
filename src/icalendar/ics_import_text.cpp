/*
 * Turns an item's summary, description and start time into the text lines of an appointment. The
 * text is split at its line breaks, the time goes in front of the first line, and each line is
 * then converted to code page 437 and broken to the stored width. The result has at most
 * mostTextLines lines and ends with the empty line that closes an appointment.
 */
#include "icalendar/ics_import_text.h"

#include <cstdio>

#include "appointments/appointment_header.h"
#include "appointments/entry_lines.h"
#include "console/cp437.h"
#include "console/utf8.h"

namespace icalendar {

namespace {

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The LF that follows ends the line; counting both would add an empty line after each CR
        // LF.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        if (text[at] == '\n' || text[at] == '\r') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += text[at];
        }
    }
    // A final line break starts no further line: "a\nb\n" gives "a" and "b".
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Breaks a line into stored lines of at most 35 characters, each at its last
// blank that leaves it short enough; that blank is dropped.
void appendBroken(std::vector<std::string>& stored, std::string_view line)
{
    do {
        // Asked anew for each piece, as the rest after a break may look like a header too. Such a
        // piece gets a blank in front, so it is not read as the start of another appointment, and
        // has one character less room.
        bool const header = appointments::isHeaderLine(line);
        std::size_t const room = appointments::longestTextLine - (header ? 1 : 0);
        std::size_t take = line.size();
        std::size_t rest = take;
        if (line.size() > room) {
            // Looks one character past the room, so 35 characters followed by a blank stay whole.
            // Without a blank, or with one only at the start, the line is cut at the room, which
            // keeps each piece from being empty.
            std::size_t const blank = line.substr(0, room + 1).rfind(' ');
            take = blank == std::string_view::npos || blank == 0 ? room : blank;
            rest = blank == std::string_view::npos || blank == 0 ? room : blank + 1;
        }
        stored.push_back((header ? " " : "") + std::string {line.substr(0, take)});
        line.remove_prefix(rest);
    } while (!line.empty());
}

}

std::vector<std::string> importedTextLines(std::string_view summary, std::string_view description,
    std::optional<int> startMinute)
{
    std::vector<std::string> lines = summary.empty() ? std::vector<std::string> {} : linesOf(summary);
    if (!description.empty()) {
        std::vector<std::string> described = linesOf(description);
        lines.insert(lines.end(), std::make_move_iterator(described.begin()), std::make_move_iterator(described.end()));
    }
    if (startMinute) {
        char time[8];
        // Minute 570 gives "09:30", and "Dentist" becomes "09:30 Dentist".
        std::snprintf(time, sizeof time, "%02d:%02d", *startMinute / 60 % 24, *startMinute % 60);
        if (lines.empty())
            lines.emplace_back();
        lines.front() = lines.front().empty() ? std::string {time} : time + (" " + lines.front());
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::vector<std::string> stored;
    // Converted before breaking, because code page 437 has one byte per character and the width
    // can be counted in bytes.
    for (std::string const& line : lines)
        appendBroken(stored, console::cp437OfUtf8(line, console::Controls::Replaced));
    // Cut after breaking, with one line left for the closing empty one.
    if (stored.size() > appointments::mostTextLines - 1)
        stored.resize(appointments::mostTextLines - 1);
    stored.emplace_back();
    return stored;
}

}
