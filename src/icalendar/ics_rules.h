#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "agenda/agenda_dates.h"

namespace icalendar {

// The first date another calendar is given: every rule starts on its first
// day on or after it, so a reader lists exactly the days the appointment
// falls on from then on. Earlier dates are not exported.
inline constexpr agenda::Day firstExportedDay {std::chrono::year {1901}, std::chrono::January, std::chrono::day {1}};

// How an appointment stands in another calendar: a whole-day event with a
// weekly or yearly rule that starts on its first day from firstExportedDay
// (a 29 February on the first leap day after it), or a to-do item as a task
// with no date, which RFC 5545 associates with every date until it is done.
struct Placement {
    enum class Component { Event, Task };
    Component component;
    // The first day of an event; none for a task.
    std::optional<agenda::Day> start;
    // The RRULE value of an event.
    std::string rule {};
};

// Why an appointment falls on no date.
enum class NoPlacement {
    // A kind code of no kind, or a header too short to hold one.
    UnknownKind,
    // A single day whose month and day never occur (02-30, 13-01).
    NoSuchDay,
};

std::variant<Placement, NoPlacement> placementOf(std::string_view header);

}
