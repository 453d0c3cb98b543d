#pragma once
#include "calendar/calendar_state.h"
#include "colours/color_slots.h"
#include "console/console.h"

namespace appointments {

// The entry of one new appointment on row 2: the kind with one key (W with a
// weekday digit, D, N, E, or S with a month and a day), then text lines until
// an empty one. The appointment is added to the end of the appointment file in
// one write. ESC at the kind menu, or on a text line that is already empty,
// stores nothing; ESC on a line with text clears the line. The caller shows
// the main screen next in every case, which lists the panel from its first
// row.
void enterAppointment(console::Console& console, calendar::CalendarState const& calendar,
    colours::ColorSlots const& colors);

}
