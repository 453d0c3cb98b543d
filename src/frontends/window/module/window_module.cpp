// The window front end as a module of its own, loaded only when a window is
// opened: the program then needs SDL and its many libraries only in that case.
#include <string>

#include "frontends/window/window_frontend.h"

extern "C" frontends::Frontend* daywiseOpenWindow(int scale, std::string* failure)
{
    try {
        return new frontends::window::WindowFrontend(scale);
    } catch (frontends::window::WindowUnavailable const& unavailable) {
        *failure = unavailable.message;
        return nullptr;
    }
}
