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

// What a listing leaves: the panel rows in use, 0 ... 30, and the key that
// answered the continue prompt when it ended the listing.
struct PanelListing {
    int lineCount = 0;
    std::optional<console::Key> key {};
};

// Blanks the panel, rows 12 ... 42 from column 42 to 79.
void clearPanel(console::Screen& screen);

// Lists the text of every appointment that falls on the date in the cleared
// panel from row 12, column 43, one stored line a row, in the current colour.
// After 30 rows it asks to continue: C or c goes on with a cleared panel, any
// other key ends the listing and is handed back to act as a command.
PanelListing listDayAppointments(console::Console& console, PanelDate const& date, colours::ColorSlots const& colors);

}
