/*
 * Derives from an appointment's header the event or task that stands for it in another calendar.
 * placementOf reads the kind first: a kind with weekdays becomes a weekly rule, the one that lasts
 * until done a task, and what remains a yearly rule on one month and day. The year in the header
 * plays no part, since starts are counted from firstExportedDay.
 */
#include "icalendar/ics_rules.h"

#include <array>

#include "appointments/appointment_header.h"

namespace icalendar {

namespace {

using namespace std::chrono;

// Indexed by weekday number, where Sunday is 0.
constexpr std::array<char const*, 7> weekdayCode {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// "FREQ=WEEKLY;BYDAY=" and the days Monday first, as calendars write them.
std::string weeklyRule(appointments::WeekdaySet weekdays)
{
    std::string rule = "FREQ=WEEKLY;BYDAY=";
    for (int const weekday : {1, 2, 3, 4, 5, 6, 0}) {
        if ((weekdays & appointments::weekdayBit(weekday)) == 0)
            continue;
        // The rule ends with "=" until the first day is added, so only later days get a comma:
        // "SA,SU".
        if (rule.back() != '=')
            rule += ',';
        rule += weekdayCode[static_cast<std::size_t>(weekday)];
    }
    return rule;
}

Placement weeklyPlacement(appointments::WeekdaySet weekdays)
{
    agenda::Day start = firstExportedDay;
    // The set must not be empty or the search would not end; placementOf checks that. From Tuesday
    // 1 January 1901, a set of Sunday alone stops at 6 January.
    while ((weekdays & appointments::weekdayBit(agenda::weekdayNumber(start))) == 0)
        start = agenda::nextDay(start);
    return Placement {Placement::Component::Event, start, weeklyRule(weekdays)};
}

std::variant<Placement, NoPlacement> singleDayPlacement(int monthNumber, int dayNumber)
{
    if (monthNumber < 1 || monthNumber > 12 || dayNumber < 1 || dayNumber > 31)
        return NoPlacement::NoSuchDay;
    month const m {static_cast<unsigned>(monthNumber)};
    day const d {static_cast<unsigned>(dayNumber)};
    // Every month-day that occurs at all occurs in a leap year.
    if (!(year {2000} / m / d).ok())
        return NoPlacement::NoSuchDay;
    // firstExportedDay is a 1 January, so any day of its year is late enough. Only 29 February
    // moves on, from 1901 to 1904; the check above makes sure that the loop ends.
    year y = firstExportedDay.year();
    while (!(y / m / d).ok())
        ++y;
    return Placement {Placement::Component::Event, agenda::Day {y / m / d},
        "FREQ=YEARLY;BYMONTH=" + std::to_string(monthNumber) + ";BYMONTHDAY=" + std::to_string(dayNumber)};
}

}

std::variant<Placement, NoPlacement> placementOf(std::string_view header)
{
    std::optional<appointments::HeaderFields> const fields = appointments::readHeader(header);
    appointments::KindFacts const* const kind = fields ? appointments::kindFacts(fields->code) : nullptr;
    // A null kind covers both a header that cannot be read and a code of no kind.
    if (!kind)
        return NoPlacement::UnknownKind;
    if (kind->weekdays != 0)
        return weeklyPlacement(kind->weekdays);
    if (fields->code == appointments::eachDayUntilDone)
        return Placement {Placement::Component::Task, std::nullopt};
    return singleDayPlacement(fields->month, fields->day);
}

}
