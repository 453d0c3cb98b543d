#pragma once
#include <string>

#include "colours/color_slots.h"
#include "console/console.h"

namespace launcher {

// How the launcher leaves; it never goes back to the calendar.
struct LauncherExit {
    enum class Way {
        ClearedEnd,  // 0 or ESC: the program ends on a cleared screen
        ShownEnd,    // Q in the setup: the program ends, the launcher still showing
        RunProgram,  // an entry was chosen: its drive and directory are current
    };
    Way way;
    std::string programFile {};
};

// The launcher: LAUNCH.DAT loaded (and rewritten when its bytes change), the
// menu of nine numbered rows under "0 ) DOS", a line below the frame naming
// the copy LAUNCH.DAT has been kept as when it was not understood, and its
// keys. A number up to the count chooses that
// entry; S opens the setup, after which the launcher starts over from the file.
// Text is printed in the text colour.
LauncherExit showLauncher(console::Console& console, colours::ColorSlots const& colors);

}
