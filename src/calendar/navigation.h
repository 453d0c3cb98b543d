#pragma once
#include "calendar/calendar_state.h"
#include "colours/color_slots.h"
#include "console/screen.h"

namespace calendar {

// The calendar commands. Each moves the shown date, brings the strip up to
// date (inside the month only the old and the new highlighted cell are
// rewritten) and keeps shownWeekday the weekday of the shown date.
struct Navigation {
    console::Screen& screen;
    CalendarState& state;
    colours::ColorSlots const& colors;

    void nextDay();
    void backDay();
    void monthUp();
    void monthDown();
    void yearBack();
    void yearForward();
    void goToday();
};

// Draws the strip for the shown month and settles the highlighted cell for the
// main screen: markedColumn lowered by one for a two-digit day, and
// shownWeekday taken from the cell's column. For the month already shown the
// state comes out as it went in.
void redrawStrip(console::Screen& screen, CalendarState& state, colours::ColorSlots const& colors);

}
