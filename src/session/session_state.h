#pragma once
#include "calendar/calendar_state.h"
#include "colours/color_slots.h"

namespace session {

// Everything the screens share between them. A restart assigns a fresh value,
// so nothing of one run of the start sequence reaches the next.
struct SessionState {
    calendar::CalendarState calendar;
    colours::ColorSlots colors;
    // Panel rows used since the panel was last cleared, 0 ... 30.
    int panelLineCount = 0;
};

}
