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

// The date a listing shows, with what depends on the date alone worked out
// once: a listing asks fallsOn of every header of the file.
class ListingDay {
public:
    // weekday: the date's, 0 = Sunday.
    ListingDay(Date date, int weekday, Date today) : date_ {date}
    {
        for (int code = 0; code < 7; ++code)
            fallsByCode_[code] = code == weekday;
        fallsByCode_[everyWeekday] = weekday > 0 && weekday < 6;
        fallsByCode_[everyWeekendDay] = weekday == 0 || weekday == 6;
        fallsByCode_[eachDayUntilDone] = date == today;
    }

    // True when the appointment of this header falls on the date. To-do items
    // fall on today only; single days on their month and day in every year;
    // an unknown kind on no date.
    bool fallsOn(std::string_view header) const
    {
        std::optional<int> const code = kindCode(header);
        if (!code)
            return false;
        if (*code == singleDay)
            return date_.month == headerNumber(header, 2) && date_.day == headerNumber(header, 5);
        return *code >= 0 && *code < singleDay && fallsByCode_[*code];
    }

private:
    Date date_;
    // By kind code 0 ... 9.
    bool fallsByCode_[singleDay] {};
};

// ListingDay's rule for one header, whose date's weekday (0 = Sunday) the
// caller gives.
inline bool fallsOn(std::string_view header, Date date, int weekday, Date today)
{
    return ListingDay {date, weekday, today}.fallsOn(header);
}

}
