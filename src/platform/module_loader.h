#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file of the program's own (a module, a helper program) by its name:
// beside the program, as in the build tree, or in ../lib/daywise beside it,
// where it is installed. nullopt when it is in neither place.
std::optional<std::filesystem::path> findBesideProgram(std::string_view name);

// Loads one of the program's modules (a shared library opened only when it
// is needed), found by findBesideProgram. The module stays loaded to
// the end of the program. Returns its dlopen handle, or nullptr with failure
// set: the loader's own message, or for a module that is in neither place the
// description ("the window module"), the name and where it was looked for.
void* loadModule(char const* name, std::string_view description, std::string& failure);

}
