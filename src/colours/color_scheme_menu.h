#pragma once
#include "colours/color_slots.h"
#include "console/console.h"

namespace colours {

enum class SchemeChoice { Chosen, Cancelled };

// The scheme prompt on row 2: 1, 2 or 3 saves that scheme to COLORS.DAT; ESC
// leaves everything as it was. Other keys are ignored.
SchemeChoice chooseColorScheme(console::Console& console);

}
