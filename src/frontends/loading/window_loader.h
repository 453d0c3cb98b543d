#pragma once
#include <memory>
#include <string>

#include "frontends/frontend.h"

namespace frontends::loading {

// True when the environment names an X11 or Wayland display to open a window on.
bool displayNamed();

// What opening a window gave: the front end, or why there is none.
struct OpenedWindow {
    std::unique_ptr<Frontend> frontend;
    std::string failure {};
};

// Loads the window module found beside the program (or in ../lib/daywise)
// and opens the window at the scale (0 picks one that fits the display).
OpenedWindow openWindow(int scale);

}
