#pragma once
#include "colours/color_slots.h"
#include "console/console.h"

namespace info {

// How to get and support daywise and where to report problems: a first page,
// the page on addresses and copies, the address page, which waits for O, and a
// closing line. Returns after the last key.
void showOrderingScreens(console::Console& console, colours::ColorSlots const& colors);

}
