#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace appointments {

// A header line opens an appointment: "@", ten characters (the storing date
// "mm-dd-yyyy", or for a single day its month, "-", day, "-", year), then the
// kind character at position 12. Every other line, the empty one included,
// is a text line of the appointment above it.
inline constexpr std::size_t headerLength = 12;

inline constexpr char headerStart = '@';

inline bool isHeaderLine(std::string_view line)
{
    return !line.empty() && line.front() == headerStart;
}

// The kind of an appointment by its kind code, the character at position 12
// less 48.
enum KindCode : int {
    // 0 ... 6: weekly on that weekday.
    everyWeekday = 7,
    everyWeekendDay = 8,
    eachDayUntilDone = 9,
    singleDay = 10,
};

// Weekdays as bits: bit w stands for weekday number w, 0 = Sunday.
using WeekdaySet = unsigned;

constexpr WeekdaySet weekdayBit(int weekday)
{
    return 1u << weekday;
}

// What one kind code means.
struct KindFacts {
    // The keys that choose the kind in the entry's kind menu, both cases for
    // console::isKey; W is followed by the weekday digit.
    std::string_view menuKeys;
    // The erase list's label after the number, 29 characters; for a single
    // day it is followed by its month and day and singleDayLabelEnd.
    std::string_view label;
    // The weekdays on which the kind falls in every week; none for the to-do
    // item (today only) and the single day (its month and day).
    WeekdaySet weekdays;
};

inline constexpr std::string_view singleDayLabelEnd = "):    ";

// By kind code 0 ... 10.
inline constexpr std::array<KindFacts, singleDay + 1> kinds {{
    {"Ww", ")     Every Sunday:          ", weekdayBit(0)},
    {"Ww", ")     Every Monday:          ", weekdayBit(1)},
    {"Ww", ")     Every Tuesday:         ", weekdayBit(2)},
    {"Ww", ")     Every Wednesday:       ", weekdayBit(3)},
    {"Ww", ")     Every Thursday:        ", weekdayBit(4)},
    {"Ww", ")     Every Friday:          ", weekdayBit(5)},
    {"Ww", ")     Every Saturday:        ", weekdayBit(6)},
    {"Dd", ")     Every Weekday:         ", 0b0111110},
    {"Nn", ")     Each Weekend day:      ", 0b1000001},
    {"Ee", ")     Each day until done:   ", 0},
    {"Ss", ")     Single day (", 0},
}};

// The kind character of a kind code.
constexpr char kindChar(int code)
{
    return static_cast<char>('0' + code);
}

// The facts of a kind code; nullptr for a code of no kind.
constexpr KindFacts const* kindFacts(int code)
{
    if (code < 0 || code > singleDay)
        return nullptr;
    return &kinds[static_cast<std::size_t>(code)];
}

// The kind code whose weekdays are exactly these; nullopt when no kind falls
// on just these days.
constexpr std::optional<int> kindOfWeekdays(WeekdaySet weekdays)
{
    for (int code = 0; code <= everyWeekendDay; ++code)
        if (kinds[static_cast<std::size_t>(code)].weekdays == weekdays)
            return code;
    return std::nullopt;
}

// The fields of a header line, read by the same arithmetic whatever its
// characters are: each character counts as its code less 48.
struct HeaderFields {
    // Position 12.
    int code;
    // Positions 2-3 and 5-6: a single day's month and day (the storing date's
    // for the other kinds, which no reader uses).
    int month;
    int day;
};

// nullopt for a header too short to hold a kind. Inline: it is asked of
// every header of the file on every redraw.
inline std::optional<HeaderFields> readHeader(std::string_view header)
{
    if (header.size() < headerLength)
        return std::nullopt;
    auto const digit = [header](std::size_t position) { return static_cast<unsigned char>(header[position - 1]) - 48; };
    return HeaderFields {digit(12), 10 * digit(2) + digit(3), 10 * digit(5) + digit(6)};
}

}
