#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "icalendar/calendar_item.h"

namespace icalendar {

// The kind an item of another calendar comes in as. month and day are a
// single day's.
struct ImportedKind {
    int code;
    int month = 0;
    int day = 0;
};

// Why an item is not imported: the appointment file cannot hold it, and
// nothing is guessed.
enum class NotImported {
    NoStart,          // an event without a date
    ImpossibleStart,  // a DTSTART of no date or of a time no clock shows
    OneOff,           // an event without a rule: a single day repeats every year
    LongerThanADay,   // an event that ends more than a day after it starts
    Cancelled,        // a cancelled event
    SeveralRules,     // more than one RRULE
    Bounded,          // a rule with COUNT or UNTIL
    Interval,         // every second week, and so on
    Exceptions,       // EXDATE, RDATE or EXRULE
    ChangedInstance,  // an instance of a series changed on its own (RECURRENCE-ID)
    ChangedSeries,    // a series one of whose instances is changed on its own
    EveryDay,         // FREQ=DAILY alone
    EveryMonthDay,    // FREQ=YEARLY;BYMONTHDAY=n without BYMONTH: that day of every month
    Frequency,        // monthly, hourly and the like
    Days,             // days no kind falls on alone, such as Monday and Wednesday
    StartOffRule,     // a DTSTART that is not one of the rule's days
    Done,             // a completed or cancelled to-do item
};

// An every-year event on DTSTART's month and day becomes a single day; a
// weekly (or yearly) event on one weekday the weekly kind; on Monday to
// Friday (WEEKLY, DAILY or YEARLY) every weekday; on Saturday and Sunday every
// weekend day; an open VTODO the to-do kind. A change to one instance of a
// series (RECURRENCE-ID) is not imported: the series it belongs to is not
// either, which takes all the items of the input (see importCalendar).
std::variant<ImportedKind, NotImported> importedKindOf(CalendarItem const& item);

// The reason as the import lists it: "a one-off date", ...
std::string_view reasonText(NotImported reason);

// An item's start as the import lists an item it does not take:
// "mm-dd-yyyy", or "no date".
std::string listedDate(std::optional<agenda::Day> start);

}
