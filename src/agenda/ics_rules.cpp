/*
 * Works out from an appointment's header where it starts in a calendar and by which rule it
 * repeats. The kind code picks the path: weekly kinds search forward from the storing date, a
 * single day searches forward by years, and a to-do item takes its storing date as it is. Both
 * searches rely on checks made before them to come to an end.
 */
#include "agenda/ics_rules.h"

#include <array>

#include "appointments/appointment_file.h"

namespace agenda {

namespace {

using namespace std::chrono;

constexpr std::array<char const*, 7> weekdayCode {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
constexpr Day calendarStart {year {1901}, January, day {1}};

// Needs a header that is not empty, or substr throws; placementOf comes here only after a kind was
// found.
Day storingDate(std::string_view header)
{
    return dateFromText(header.substr(1, 10)).value_or(calendarStart);
}

// The year at positions 8 to 11; nullopt unless they are four digits of a year from 1 on.
std::optional<year> storingYear(std::string_view header)
{
    int value = 0;
    for (char const c : header.substr(7, 4)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = 10 * value + (c - '0');
    }
    if (value == 0)
        return std::nullopt;
    return year {value};
}

// Takes at most six steps, provided wanted accepts at least one weekday; otherwise it would not
// end. From Wednesday 01-07-2026 with Sunday wanted, it stops four days later on 01-11.
Day firstDayFrom(Day from, auto const& wanted)
{
    while (!wanted(weekdayNumber(from)))
        from = nextDay(from);
    return from;
}

Placement weeklyPlacement(std::string_view header, int kind)
{
    Day const from = storingDate(header);
    auto const event = [from](auto const& wanted, std::string rule) {
        return Placement {Placement::Component::Event, firstDayFrom(from, wanted), std::move(rule)};
    };
    if (kind == appointments::everyWeekday)
        return event([](int weekday) { return weekday > 0 && weekday < 6; }, "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    if (kind == appointments::everyWeekendDay)
        return event([](int weekday) { return weekday == 0 || weekday == 6; }, "FREQ=WEEKLY;BYDAY=SA,SU");
    // The kind doubles as the weekday number, 0 for Sunday, and as the index into weekdayCode,
    // which must keep that order.
    return event([kind](int weekday) { return weekday == kind; },
        std::string {"FREQ=WEEKLY;BYDAY="} + weekdayCode[static_cast<std::size_t>(kind)]);
}

std::optional<Placement> singleDayPlacement(std::string_view header)
{
    int const monthNumber = appointments::headerNumber(header, 2);
    int const dayNumber = appointments::headerNumber(header, 5);
    if (monthNumber < 1 || monthNumber > 12 || dayNumber < 1 || dayNumber > 31)
        return std::nullopt;
    month const m {static_cast<unsigned>(monthNumber)};
    day const d {static_cast<unsigned>(dayNumber)};
    // Every month-day that occurs at all occurs in a leap year.
    if (!(year {2000} / m / d).ok())
        return std::nullopt;
    year y = storingYear(header).value_or(calendarStart.year());
    // Ends only because the leap year check above has passed. Just 29 February ever steps: from
    // 2026 it tries 2027 and stops at 2028.
    while (!(y / m / d).ok())
        ++y;
    return Placement {Placement::Component::Event, Day {y / m / d},
        "FREQ=YEARLY;BYMONTH=" + std::to_string(monthNumber) + ";BYMONTHDAY=" + std::to_string(dayNumber)};
}

}

std::optional<Placement> placementOf(std::string_view header)
{
    std::optional<int> const kind = appointments::kindCode(header);
    if (!kind)
        return std::nullopt;
    if (*kind >= 0 && *kind <= appointments::everyWeekendDay)
        return weeklyPlacement(header, *kind);
    // Without a readable storing date the task still gets a placement, with an empty start instead
    // of the 1901 fallback of the weekly kinds.
    if (*kind == appointments::eachDayUntilDone)
        return Placement {Placement::Component::Task, dateFromText(header.substr(1, 10))};
    if (*kind == appointments::singleDay)
        return singleDayPlacement(header);
    return std::nullopt;
}

}
