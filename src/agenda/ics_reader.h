#pragma once
#include <string_view>
#include <vector>

#include "agenda/calendar_item.h"

namespace agenda {

// The VEVENTs and VTODOs of an iCalendar text, in file order, read by the
// iCalendar module (daywise-ical.so, beside the program or in
// ../lib/daywise), which is loaded only here. A module that cannot be loaded
// and a text that is no iCalendar throw FatalError.
std::vector<CalendarItem> readCalendar(std::string_view text);

}
