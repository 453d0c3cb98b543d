#pragma once
#include <optional>

#include "appointments/appointment_file.h"
#include "colours/color_slots.h"
#include "console/console.h"

namespace appointments {

// The date whose appointments the panel lists, and today's date.
struct PanelDate {
    Date shown;
    int shownWeekday;
    Date today;
};

// Blanks the panel, rows 12 ... 42 from column 42 to 79, and sets the count of
// its used rows to 0.
void clearPanel(console::Screen& screen, int& panelLineCount);

// Lists the text of every appointment that falls on the date from row 12,
// column 43, one stored line a row, in the current colour. After 30 rows it
// asks to continue: C or c goes on with a cleared panel, any other key ends the
// listing and is handed back to act as a command.
std::optional<console::Key> listDayAppointments(console::Console& console, PanelDate const& date,
    colours::ColorSlots const& colors, int& panelLineCount);

}
