#pragma once
#include <optional>
#include <string_view>

namespace appointments {

inline constexpr char const* appointmentFileName = "DATEDATA.DAT";

// A header line opens an appointment: "@", ten characters (the storing date
// "mm-dd-yyyy", or for a single day its month, "-", day, "-", year), then the
// kind character at position 12. Every other line, the empty one included,
// is a text line of the appointment above it.
inline constexpr std::size_t headerLength = 12;

inline bool isHeaderLine(std::string_view line)
{
    return !line.empty() && line.front() == '@';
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

// The kind code of a header; nullopt for a header too short to have one.
// Inline: it is asked of every header of the file on every redraw.
inline std::optional<int> kindCode(std::string_view header)
{
    if (header.size() < headerLength)
        return std::nullopt;
    return static_cast<unsigned char>(header[headerLength - 1]) - 48;
}

struct Date {
    int year;
    int month;
    int day;
    bool operator==(Date const&) const = default;
};

// Two characters of a header as a number, each counting as its code less 48,
// whatever it is.
inline int headerNumber(std::string_view header, std::size_t position)
{
    return 10 * (header[position - 1] - 48) + (header[position] - 48);
}

// True when the appointment of this header falls on the date, whose weekday
// (0 = Sunday) the caller gives. To-do items fall on today only; single days
// on their month and day in every year; an unknown kind on no date. Inline,
// like kindCode: the listings ask it of every header.
inline bool fallsOn(std::string_view header, Date date, int weekday, Date today)
{
    std::optional<int> const code = kindCode(header);
    if (!code)
        return false;
    if (*code == weekday)
        return true;
    switch (*code) {
    case everyWeekday:
        return weekday > 0 && weekday < 6;
    case everyWeekendDay:
        return weekday == 0 || weekday == 6;
    case eachDayUntilDone:
        return date == today;
    case singleDay:
        return date.month == headerNumber(header, 2) && date.day == headerNumber(header, 5);
    default:
        return false;
    }
}

}
