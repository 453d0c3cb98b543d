#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "agenda/agenda_dates.h"

namespace agenda {

// How an appointment stands in another calendar. Weekly kinds start on their
// first day on or after the storing date in the header (1 January 1901 when
// the header's date is no date), so the start is itself one of the rule's
// days; a single day starts on its month and day in the header's year, or in
// the next leap year for the 29th of February. A to-do item is a task that
// starts on its storing date.
struct Placement {
    enum class Component { Event, Task };
    Component component;
    std::optional<Day> start;
    // The RRULE value of an event.
    std::string rule {};
};

// nullopt for an appointment that falls on no date: an unknown kind, a header
// too short to hold a kind, or a single day whose month and day never occur.
std::optional<Placement> placementOf(std::string_view header);

}
