#pragma once
#include "console/console.h"

namespace appointments {

// Lists every appointment numbered from 1 with its kind and first text line,
// a page at a time, and asks for the number of one to remove; the list then
// shows the file as it now stands and asks again. 0, or a number beyond the
// last appointment, clears the screen for the calendar strip and the main
// screen, which the caller draws next.
void eraseAppointments(console::Console& console);

}
