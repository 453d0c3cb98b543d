/*
 * Loads the window module at run time, looks up its three functions by name and wraps the window
 * they open as a Frontend. openWindow gives back either a front end or a failure text. From then
 * on LoadedWindow owns the window: its waits go through the module's function, and the window is
 * closed once, by finish with the last picture or else by the destructor with none.
 */
#include "frontends/loading/window_loader.h"

#include <cstdlib>
#include <utility>

#include <dlfcn.h>

#include "frontends/window/module/window_module.h"
#include "platform/module_loader.h"

namespace frontends::loading {

namespace {

using OpenWindow = decltype(&daywiseOpenWindow);
using WaitKey = decltype(&daywiseWindowWaitKey);
using CloseWindow = decltype(&daywiseCloseWindow);

// The window in the module, seen as a front end of the program.
class LoadedWindow final : public Frontend {
public:
    LoadedWindow(DaywiseWindow* window, WaitKey waitKey, CloseWindow close)
        : window_ {window},
          waitKey_ {waitKey},
          close_ {close}
    {
    }
    // A copy would close the same window a second time.
    LoadedWindow(LoadedWindow const&) = delete;
    LoadedWindow& operator=(LoadedWindow const&) = delete;
    ~LoadedWindow() override
    {
        if (window_)
            close_(window_, nullptr);
    }

    console::Key waitKey(console::Screen const& shown) override { return wait(shown, DaywiseWaitForKey); }
    console::Key waitTypedKey(console::Screen const& shown) override { return wait(shown, DaywiseWaitForTypedKey); }

    void finish(console::Screen const& last) override
    {
        // window_ is null before the close begins, so the destructor does not close again and a
        // later wait throws InputEnded.
        if (window_)
            close_(std::exchange(window_, nullptr), &last);
    }

private:
    console::Key wait(console::Screen const& shown, DaywiseWait what)
    {
        char key[2];
        int const length = window_ ? waitKey_(window_, &shown, what, key) : 0;
        if (length == 0)
            throw console::InputEnded {};
        // The length is passed on because key gets no terminating null here and an extended key
        // begins with one.
        return console::Key(key, static_cast<std::size_t>(length));
    }

    DaywiseWindow* window_;
    WaitKey waitKey_;
    CloseWindow close_;
};

constexpr char const* moduleName = "daywise-window.so";

}

bool displayNamed()
{
    auto named = [](char const* variable) {
        char const* value = std::getenv(variable);
        // A variable set to an empty string names no display.
        return value && *value;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

OpenedWindow openWindow(int scale)
{
    OpenedWindow opened;
    // The module stays loaded to the end of the program: the front end's code
    // lives in it.
    void* module = platform::loadModule(moduleName, "the window module", opened.failure);
    if (!module)
        return opened;
    auto const open = reinterpret_cast<OpenWindow>(::dlsym(module, "daywiseOpenWindow"));
    auto const waitKey = reinterpret_cast<WaitKey>(::dlsym(module, "daywiseWindowWaitKey"));
    auto const close = reinterpret_cast<CloseWindow>(::dlsym(module, "daywiseCloseWindow"));
    if (!open || !waitKey || !close) {
        opened.failure = std::string {"the window module "} + moduleName + " is not of this daywise";
        return opened;
    }
    // Starts as an empty string, so that it can be read even if the module writes nothing into it.
    char failure[256] = "";
    if (DaywiseWindow* window = open(scale, failure, sizeof failure))
        opened.frontend = std::make_unique<LoadedWindow>(window, waitKey, close);
    else
        opened.failure = failure;
    return opened;
}

}
