#include "platform/module_loader.h"

#include <filesystem>

#include <dlfcn.h>

namespace platform {

void* loadModule(char const* name, std::string_view description, std::string& failure)
{
    std::error_code error;
    std::filesystem::path const program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path const folder = program.parent_path();
    for (std::filesystem::path const& candidate : {folder / name, folder / "../lib/daywise" / name}) {
        if (!std::filesystem::exists(candidate, error))
            continue;
        if (void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        failure = ::dlerror();
        return nullptr;
    }
    failure = std::string {description} + " " + name + " is not installed beside " + program.string();
    return nullptr;
}

}
