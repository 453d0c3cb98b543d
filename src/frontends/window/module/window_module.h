#pragma once
// The window module's entry points. No exception crosses them, and besides
// plain C types only one thing does: a pointer to the program's
// console::Screen, which the module reads during the call and never keeps.
// The module and the program need not share one C++ runtime (the program
// links its own in): a Screen holds fixed arrays and integers only, nothing
// of a runtime's making, and both sides are built from the same sources in
// one build, so they agree on its layout.
#include <cstddef>

namespace console {
class Screen;
}

extern "C" {

struct DaywiseWindow;

// What a wait is for: any key, or a key of a line typed at the screen's
// cursor, where the window shows a blinking cursor meanwhile.
enum DaywiseWait { DaywiseWaitForKey = 0, DaywiseWaitForTypedKey = 1 };

// Opens the window (scale 0 picks one that fits the display); nullptr, with
// the reason in failure, when it cannot be opened.
DaywiseWindow* daywiseOpenWindow(int scale, char* failure, std::size_t failureSize);

// Shows the screen, waits for a key and writes its key text to key: returns
// its length, 1 or 2, or 0 once the window has been closed.
int daywiseWindowWaitKey(DaywiseWindow* window, console::Screen const* shown, DaywiseWait wait, char key[2]);

// Closes the window; last, when given, is the final picture.
void daywiseCloseWindow(DaywiseWindow* window, console::Screen const* last);
}
