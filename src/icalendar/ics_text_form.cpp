/*
 * Converts an appointment's lines to the two forms an export carries and judges them on the way
 * back. plainTextOf makes the readable SUMMARY and DESCRIPTION; needsExactLines runs these through
 * importedTextLines to see whether the same lines return. Where they do not, exactLinesValue
 * writes a form that keeps every byte and linesOfExactValue reads it. stillPlainTextOf then tells
 * whether the exact lines still agree with the readable text.
 */
#include "icalendar/ics_text_form.h"

#include <charconv>

#include "appointments/entry_lines.h"
#include "console/cp437.h"
#include "icalendar/ics_import_text.h"

namespace icalendar {

namespace {

std::string_view trimmed(std::string_view value)
{
    std::size_t const first = value.find_first_not_of(" \t");
    // A value of nothing but blanks has no first character to count from, so it ends here as
    // empty.
    if (first == std::string_view::npos)
        return {};
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// Takes an unsigned char so that bytes from 80 up compare as greater than "~", not as negative
// numbers. "%" and "/" are not kept because they start an escape and a line.
bool keptAsItIs(unsigned char byte)
{
    return byte > ' ' && byte <= '~'
        && std::string_view {"%/\\;,\":"}.find(static_cast<char>(byte)) == std::string_view::npos;
}

std::optional<unsigned char> hexByte(std::string_view digits)
{
    unsigned value = 0;
    // Both characters must be used up: "4" fails by its size, "G0" and "4G" because from_chars
    // stops early. Lower-case digits are accepted too.
    if (digits.size() != 2 || std::from_chars(digits.data(), digits.data() + 2, value, 16).ptr != digits.data() + 2)
        return std::nullopt;
    return static_cast<unsigned char>(value);
}

std::optional<std::string> decodedLine(std::string_view encoded)
{
    std::string line;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            line += encoded[at];
            continue;
        }
        // For a "%" at the very end, at + 1 equals the size, which substr allows; the empty result
        // then fails in hexByte.
        std::optional<unsigned char> const byte = hexByte(encoded.substr(at + 1, 2));
        if (!byte)
            return std::nullopt;
        line += static_cast<char>(*byte);
        at += 2;
    }
    // Checked after decoding, so "%40" at the start or "%0D" is refused like the plain character.
    // The length 3 is needed because the set begins with a NUL.
    bool const holdable
        = line.find_first_of(std::string_view {"\0\r\n", 3}) == std::string::npos && !line.starts_with('@');
    return holdable ? std::optional<std::string> {line} : std::nullopt;
}

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (char const character : text)
        if (character != ' ' && character != '\t' && character != '\n' && character != '\r')
            kept += character;
    return kept;
}

}

std::string utf8OfLine(std::string_view line)
{
    std::string text;
    for (char const byte : line) {
        // Where char is signed, bytes from 80 up are negative and fail the first comparison; where
        // it is unsigned, they fail the second. Both ways they are converted.
        if (byte == '\t' || (byte >= ' ' && byte <= '~'))
            text += byte;
        else
            console::appendUtf8OfCp437(text, static_cast<unsigned char>(byte));
    }
    return text;
}

PlainText plainTextOf(std::vector<std::string> const& lines)
{
    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty())
        ++first;
    // Stops at first, so lines that are all empty give first == end and an empty PlainText.
    std::size_t end = lines.size();
    while (end > first && lines[end - 1].empty())
        --end;
    PlainText text;
    if (first == end)
        return text;
    text.summary = utf8OfLine(lines[first]);
    for (std::size_t i = first + 1; i < end; ++i) {
        // Goes by the index and not by whether description is empty, so an empty line right after
        // the summary survives: "Dentist", "", "card" gives "\ncard".
        if (i > first + 1)
            text.description += '\n';
        text.description += utf8OfLine(lines[i]);
    }
    return text;
}

bool needsExactLines(std::vector<std::string> const& lines)
{
    // linesOfExactValue refuses more lines than this, so an exact form would be of no use.
    if (lines.size() > appointments::mostTextLines)
        return false;
    PlainText const text = plainTextOf(lines);
    // {"Dentist", "", ""} comes back with one empty line at the end instead of two, so it needs
    // the exact form.
    return importedTextLines(trimmed(text.summary), trimmed(text.description), std::nullopt) != lines;
}

std::string exactLinesValue(std::vector<std::string> const& lines)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // The count tells no lines, "0", from one empty line, "1/".
    std::string value = std::to_string(lines.size());
    for (std::string const& line : lines) {
        value += '/';
        for (char const character : line) {
            auto const byte = static_cast<unsigned char>(character);
            if (keptAsItIs(byte)) {
                value += character;
            } else {
                value += '%';
                // The high half of the byte comes first: 0x81 gives 8 and 1, written "%81".
                value += digits[byte >> 4];
                value += digits[byte & 15];
            }
        }
    }
    return value;
}

std::optional<std::vector<std::string>> linesOfExactValue(std::string_view value)
{
    std::size_t count = 0;
    auto const [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (error != std::errc {} || end == value.data() || count > appointments::mostTextLines)
        return std::nullopt;
    std::string_view rest = value.substr(static_cast<std::size_t>(end - value.data()));
    std::vector<std::string> lines;
    // Stops after count lines, so anything left over shows up below: "1/a/b" leaves "/b" and "2/a"
    // ends one line short, and both are refused.
    while (!rest.empty() && rest.front() == '/' && lines.size() < count) {
        rest.remove_prefix(1);
        // The last line has no "/" after it; min turns npos into the rest of the value.
        std::size_t const next = std::min(rest.find('/'), rest.size());
        std::optional<std::string> line = decodedLine(rest.substr(0, next));
        if (!line)
            return std::nullopt;
        lines.push_back(std::move(*line));
        rest.remove_prefix(next);
    }
    if (!rest.empty() || lines.size() != count)
        return std::nullopt;
    return lines;
}

bool stillPlainTextOf(std::vector<std::string> const& lines, std::string_view summary, std::string_view description)
{
    PlainText const text = plainTextOf(lines);
    // Blanks are dropped inside the text too, so a line broken or joined at another place still
    // agrees, but "a b" also equals "ab".
    return withoutBlanks(text.summary) == withoutBlanks(summary)
        && withoutBlanks(text.description) == withoutBlanks(description);
}

}
