#pragma once
#include "console/clock.h"
#include "console/files.h"
#include "console/keys.h"
#include "console/programs.h"
#include "console/screen.h"

namespace console {

// Everything a screen works through: the display and the ports to the keyboard,
// the clock, the data files and other programs.
struct Console {
    Screen& screen;
    KeySource& keys;
    Clock& clock;
    Files& files;
    Programs& programs;

    Key waitKey() { return keys.waitKey(screen); }
};

}
