/*
 * Tells from a header line alone whether its appointment falls on a date: the kind character
 * becomes a code, and the code picks the test by weekday, by today or by month and day.
 */
#include "appointments/appointment_file.h"

namespace appointments {

namespace {

// Two characters as a number, each counting as its code less 48, whatever it is.
int twoDigitValue(std::string_view header, std::size_t position)
{
    return 10 * (header[position - 1] - 48) + (header[position] - 48);
}

}

std::optional<int> kindCode(std::string_view header)
{
    if (header.size() < headerLength)
        return std::nullopt;
    // The cast keeps characters above 127 from giving negative codes; '0' gives 0 and ':' (58)
    // gives 10.
    return static_cast<unsigned char>(header[headerLength - 1]) - 48;
}

bool fallsOn(std::string_view header, Date date, int weekday, Date today)
{
    std::optional<int> const code = kindCode(header);
    if (!code)
        return false;
    // Codes 0 ... 6 equal the weekday number itself, so the weekly kinds are settled before the
    // switch.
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
        return date.month == twoDigitValue(header, 2) && date.day == twoDigitValue(header, 5);
    default:
        return false;
    }
}

}
