/*
 * Converts dates between "mm-dd-yyyy" text, the chrono Day and the plain appointments::Date, and
 * derives weekday, next day and printed form from a Day. Text is checked once, in dateFromText;
 * the other functions do not check their Day again.
 */
#include "agenda/agenda_dates.h"

#include <cstdio>

#include "calendar/month_facts.h"
#include "calendar/month_tables.h"

namespace agenda {

namespace {

// Signs and blanks give nullopt. Overflow is not checked, which holds because the caller passes at
// most four digits.
std::optional<int> digitsValue(std::string_view digits)
{
    int value = 0;
    for (char const c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = 10 * value + (c - '0');
    }
    return value;
}

bool exists(int year, int month, int day)
{
    // The month is tested first, so daysInMonth is asked about months 1 to 12.
    return month >= 1 && month <= 12 && day >= 1 && day <= calendar::daysInMonth(year, month);
}

}

std::optional<Day> dateFromText(std::string_view text)
{
    // The length test comes first, so the indexes and substr positions below exist.
    if (text.size() != 10 || text[2] != '-' || text[5] != '-')
        return std::nullopt;
    std::optional<int> const month = digitsValue(text.substr(0, 2));
    std::optional<int> const day = digitsValue(text.substr(3, 2));
    std::optional<int> const year = digitsValue(text.substr(6, 4));
    if (!month || !day || !year || *year == 0 || !exists(*year, *month, *day))
        return std::nullopt;
    return Day {std::chrono::year {*year}, std::chrono::month(static_cast<unsigned>(*month)),
        std::chrono::day(static_cast<unsigned>(*day))};
}

appointments::Date appointmentDate(Day day)
{
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
        static_cast<int>(static_cast<unsigned>(day.day()))};
}

int weekdayNumber(Day day)
{
    appointments::Date const date = appointmentDate(day);
    return calendar::weekdayOf(date.year, date.month, date.day);
}

Day nextDay(Day day)
{
    // Counting in days carries over month and year ends: 12-31-2026 gives 01-01-2027.
    return Day {std::chrono::sys_days {day} + std::chrono::days {1}};
}

std::string dayText(Day day)
{
    std::string text {calendar::weekdayName[static_cast<std::size_t>(weekdayNumber(day))]};
    text += ", ";
    // The month number, 1 to 12, is the index itself, with no 1 subtracted.
    text += calendar::monthName[static_cast<unsigned>(day.month())];
    char dayAndYear[32];
    std::snprintf(dayAndYear, sizeof dayAndYear, " %u, %d", static_cast<unsigned>(day.day()),
        static_cast<int>(day.year()));
    return text + dayAndYear;
}

}
