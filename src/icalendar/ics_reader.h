#pragma once
#include <optional>
#include <string>
#include <vector>

#include "icalendar/calendar_item.h"

namespace icalendar {

// One component of an iCalendar text as libical reads it.
struct ReadComponent {
    // The VEVENT or VTODO; none for another component (a VTIMEZONE, a
    // VJOURNAL) and for one that could not be read.
    std::optional<CalendarItem> item;
    // Why the lines make no component; empty when they do.
    std::string failure;
};

// Reads one component from its unfolded content lines, BEGIN to END, with
// the iCalendar module (daywise-ical.so, beside the program or in
// ../lib/daywise), which is loaded by the first call. A module that cannot
// be loaded throws FatalError.
ReadComponent readComponent(std::vector<std::string>& lines);

}
