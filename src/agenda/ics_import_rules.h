#pragma once
#include <string_view>
#include <variant>

#include "agenda/calendar_item.h"

namespace agenda {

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
    NoStart,       // an event without a date
    OneOff,        // an event without a rule: a single day repeats every year
    SeveralRules,  // more than one RRULE
    Bounded,       // a rule with COUNT or UNTIL
    Interval,      // every second week, and so on
    Exceptions,    // EXDATE or RDATE
    Frequency,     // monthly, hourly and the like
    Days,          // days no kind falls on alone, such as Monday and Wednesday
    StartOffRule,  // a DTSTART that is not one of the rule's days
    Done,          // a completed or cancelled to-do item
};

// An every-year event on DTSTART's month and day becomes a single day; a
// weekly event on one weekday the weekly kind; on Monday to Friday (WEEKLY or
// DAILY) every weekday; on Saturday and Sunday every weekend day; an open
// VTODO the to-do kind.
std::variant<ImportedKind, NotImported> importedKindOf(CalendarItem const& item);

// The reason as the import lists it: "a one-off date", ...
std::string_view reasonText(NotImported reason);

}
