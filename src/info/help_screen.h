#pragma once
#include "colours/color_slots.h"
#include "console/console.h"

namespace info {

// The help page, printed from row 3 to row 39 in the text colour on a screen
// the caller has cleared; returns after any key.
void showHelpScreen(console::Console& console, colours::ColorSlots const& colors);

}
