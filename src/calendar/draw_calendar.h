#pragma once
#include "calendar/calendar_state.h"
#include "colours/color_slots.h"
#include "console/screen.h"

namespace calendar {

// Draws the twenty-week strip on rows 4 ... 42, columns 1 ... 34: the last
// weeks of the month two before the shown one, the next four months in full
// and the first days of the month after, Sunday at the left. Lowers shownDay
// to the shown month's length and records the highlighted cell, leaving
// markedColumn at the cell's first column.
void drawCalendar(console::Screen& screen, CalendarState& state, colours::ColorSlots const& colors);

}
