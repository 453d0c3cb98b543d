// The window front end as a module of its own, loaded only when a window is
// opened: the program then needs SDL and its many libraries only in that case.
#include "frontends/window/module/window_module.h"

#include <cstdio>

#include "frontends/window/window_frontend.h"

struct DaywiseWindow {
    explicit DaywiseWindow(int scale) : frontend {scale} { }
    frontends::window::WindowFrontend frontend;
};

extern "C" DaywiseWindow* daywiseOpenWindow(int scale, char* failure, std::size_t failureSize)
{
    try {
        return new DaywiseWindow {scale};
    } catch (frontends::window::WindowUnavailable const& unavailable) {
        std::snprintf(failure, failureSize, "%s", unavailable.message.c_str());
    } catch (...) {
        std::snprintf(failure, failureSize, "the window could not be opened");
    }
    return nullptr;
}

extern "C" int daywiseWindowWaitKey(DaywiseWindow* window, console::Screen const* shown, DaywiseWait wait, char key[2])
{
    try {
        frontends::window::WindowFrontend& frontend = window->frontend;
        console::Key const typed
            = wait == DaywiseWaitForTypedKey ? frontend.waitTypedKey(*shown) : frontend.waitKey(*shown);
        key[0] = typed[0];
        key[1] = typed.size() > 1 ? typed[1] : '\0';
        return typed.size() > 1 ? 2 : 1;
    } catch (...) {
        return 0;
    }
}

extern "C" void daywiseCloseWindow(DaywiseWindow* window, console::Screen const* last)
{
    try {
        if (last)
            window->frontend.finish(*last);
    } catch (...) {
    }
    delete window;
}
