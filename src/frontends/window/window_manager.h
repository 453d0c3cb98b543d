#pragma once

struct SDL_Window;

namespace frontends::window {

// True when a window manager looks after the window's display, so that it,
// not the program, makes a window full screen. Outside X11 a compositor
// always does.
bool hasWindowManager(SDL_Window* window);

}
