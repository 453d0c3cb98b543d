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
std::optional<int> kindCode(std::string_view header);

struct Date {
    int year;
    int month;
    int day;
    bool operator==(Date const&) const = default;
};

// True when the appointment of this header falls on the date, whose weekday
// (0 = Sunday) the caller gives. To-do items fall on today only; single days
// on their month and day in every year; an unknown kind on no date.
bool fallsOn(std::string_view header, Date date, int weekday, Date today);

}
