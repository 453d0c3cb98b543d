#include "frontends/loading/window_loader.h"

#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

namespace frontends::loading {

namespace {

using OpenWindow = Frontend* (*)(int scale, std::string* failure);

constexpr char const* moduleName = "daywise-window.so";

// The module stays loaded to the end of the program: the front end's code
// lives in it.
void* loadModule(std::string& failure)
{
    std::error_code error;
    std::filesystem::path const program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path const folder = program.parent_path();
    for (std::filesystem::path const& candidate : {folder / moduleName, folder / "../lib/daywise" / moduleName}) {
        if (!std::filesystem::exists(candidate, error))
            continue;
        if (void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        failure = ::dlerror();
        return nullptr;
    }
    failure = std::string {"the window module "} + moduleName + " is not installed beside " + program.string();
    return nullptr;
}

}

bool displayNamed()
{
    auto named = [](char const* variable) {
        char const* value = std::getenv(variable);
        return value && *value;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

OpenedWindow openWindow(int scale)
{
    OpenedWindow opened;
    void* module = loadModule(opened.failure);
    if (!module)
        return opened;
    auto const open = reinterpret_cast<OpenWindow>(::dlsym(module, "daywiseOpenWindow"));
    if (!open) {
        opened.failure = ::dlerror();
        return opened;
    }
    opened.frontend.reset(open(scale, &opened.failure));
    return opened;
}

}
