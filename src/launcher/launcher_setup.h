#pragma once
#include <string>

#include "colours/color_slots.h"
#include "console/console.h"
#include "launcher/launch_list.h"

namespace launcher {

struct SetupEnd {
    enum class Way {
        ShowLauncher,  // the launcher starts over from LAUNCH.DAT
        EndProgram,    // the program ends with the launcher screen still showing
    };
    Way way;
    // When the change found LAUNCH.DAT not understood, the name it was kept
    // under whole; empty otherwise.
    std::string keptCopy {};
};

// The setup line on the launcher's prompt row and its keys: A adds an entry,
// E erases one by its number, Q ends the program. Every change is made to
// LAUNCH.DAT as it stands then, before the launcher starts over: an add
// follows the entries it holds, an erase removes the chosen entry only when
// the file still holds it at that number. list is the list as shown.
SetupEnd launcherSetup(console::Console& console, colours::ColorSlots const& colors, LaunchList const& list);

}
