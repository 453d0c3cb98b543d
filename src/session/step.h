#pragma once
#include <string>

#include "console/keys.h"

namespace session {

// Where the program goes next. Every screen returns one; the driver follows.
struct Step {
    enum class To {
        MainScreen,  // the header rows, then the shown date
        ShownDate,   // the shown-date line and the panel, then the key loop
        KeyLoop,     // wait for a command key
        Dispatch,    // act on key
        SetupMenu,   // the setup bar on row 2 and its keys
        Launcher,    // the program launcher
        Restart,     // a fresh state and the start sequence
        RunProgram,  // hand over to program
        End,         // the program ends, the screen as it stands
    };
    To to;
    console::Key key {};
    std::string program {};

    bool operator==(Step const&) const = default;
};

}
