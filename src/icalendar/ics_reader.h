#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

// The VEVENTs and VTODOs of a whole small iCalendar text, such as one file of
// a vdir, in the order they stand; or why the text holds none that can be
// read: "not iCalendar", or what is wrong with the first component that
// cannot be read. A module that cannot be loaded throws FatalError.
std::variant<std::vector<CalendarItem>, std::string> readItems(std::string_view text);

}
