/*
 * Finds the program's own files from the place of its executable and loads modules from there with
 * dlopen.
 */
#include "platform/module_loader.h"

#include <dlfcn.h>

namespace platform {

namespace {

std::filesystem::path programFile()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}

std::optional<std::filesystem::path> findBesideProgram(std::string_view name)
{
    std::filesystem::path const folder = programFile().parent_path();
    // For a program in /opt/bin the second candidate is /opt/bin/../lib/daywise/name.
    for (std::filesystem::path const& candidate : {folder / name, folder / "../lib/daywise" / name}) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

void* loadModule(char const* name, std::string_view description, std::string& failure)
{
    std::optional<std::filesystem::path> const module = findBesideProgram(name);
    if (!module) {
        failure = std::string {description} + " " + name + " is not installed beside " + programFile().string();
        return nullptr;
    }
    // RTLD_NOW makes a function the module cannot resolve fail here, not at its first call;
    // RTLD_LOCAL keeps its symbols from libraries loaded later.
    if (void* loaded = ::dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL))
        return loaded;
    failure = ::dlerror();
    return nullptr;
}

}
