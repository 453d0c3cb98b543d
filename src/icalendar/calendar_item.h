#pragma once
#include <optional>
#include <string>

#include "agenda/agenda_dates.h"
#include "appointments/appointment_header.h"

namespace icalendar {

// The first RRULE of an item, as far as the appointment kinds can take it.
struct CalendarRule {
    enum class Frequency { Daily, Weekly, Yearly, Other };
    Frequency frequency;
    int interval = 1;
    // COUNT or UNTIL.
    bool bounded = false;
    // The BYDAY days without a position.
    appointments::WeekdaySet byWeekdays = 0;
    // The one BYMONTH and BYMONTHDAY value; 0 when there is none.
    int byMonth = 0;
    int byMonthDay = 0;
    // Any other part: a BYDAY with a position, several BYMONTH or BYMONTHDAY
    // values, BYSETPOS, BYWEEKNO, BYYEARDAY, a time part, RSCALE.
    bool otherParts = false;
};

// One VEVENT or VTODO of another calendar.
struct CalendarItem {
    enum class Component { Event, Task };
    enum class Status { Open, Completed, Cancelled };
    Component component;
    // There is a DTSTART, whether its value is a date or not.
    bool hasStart = false;
    // DTSTART's date as written; none when it is missing or no date.
    std::optional<agenda::Day> start {};
    // DTSTART's time of day in minutes from midnight, as written; none for
    // a whole day.
    std::optional<int> startMinute {};
    // DTSTART holds a time of day that no clock shows, such as "T999900".
    bool impossibleTime = false;
    // DTEND, or the DURATION, ends more than a day after DTSTART.
    bool longerThanADay = false;
    Status status = Status::Open;
    // How many RRULEs it has; rule is the first.
    int ruleCount = 0;
    CalendarRule rule {CalendarRule::Frequency::Other};
    // EXDATE, RDATE or EXRULE.
    bool exceptions = false;
    // A RECURRENCE-ID: the item changes one instance of the series of its uid.
    bool changesInstance = false;
    // UTF-8, unescaped.
    std::string uid {};
    std::string summary {};
    std::string description {};
    // X-DAYWISE-LINES as written, "" when there is none.
    std::string exactLines {};
};

}
