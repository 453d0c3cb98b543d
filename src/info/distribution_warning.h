#pragma once
#include "colours/color_slots.h"
#include "console/console.h"

namespace info {

// The page on where the real project is found and on passing copies on;
// returns after any key.
void showDistributionWarning(console::Console& console, colours::ColorSlots const& colors);

}
