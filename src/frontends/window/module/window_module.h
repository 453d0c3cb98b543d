#pragma once
// The window module's entry points. They speak plain C types only, and no
// exception crosses them, so the module and the program need not share one
// C++ runtime.
#include <cstddef>

namespace console {
class Screen;
}

extern "C" {

struct DaywiseWindow;

// Opens the window (scale 0 picks one that fits the display); nullptr, with
// the reason in failure, when it cannot be opened.
DaywiseWindow* daywiseOpenWindow(int scale, char* failure, std::size_t failureSize);

// Shows the screen, waits for a key and writes its key text to key: returns
// its length, 1 or 2, or 0 once the window has been closed.
int daywiseWindowWaitKey(DaywiseWindow* window, console::Screen const* shown, char key[2]);

// Closes the window; last, when given, is the final picture.
void daywiseCloseWindow(DaywiseWindow* window, console::Screen const* last);
}
