#pragma once
#include "colours/color_slots.h"
#include "console/console.h"
#include "launcher/launch_list.h"

namespace launcher {

enum class SetupEnd {
    ShowLauncher,  // the launcher starts over from LAUNCH.DAT
    EndProgram,    // the program ends with the launcher screen still showing
};

// The setup line on the launcher's prompt row and its keys: A adds an entry,
// E erases one by its number, Q ends the program. Every change is saved to
// LAUNCH.DAT before the launcher starts over. list is the list as loaded.
SetupEnd launcherSetup(console::Console& console, colours::ColorSlots const& colors, LaunchList list);

}
