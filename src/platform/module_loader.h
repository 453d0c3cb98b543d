#pragma once
#include <string>
#include <string_view>

namespace platform {

// Loads one of the program's modules (a shared library opened only when it
// is needed) from beside the program, as in the build tree, or from
// ../lib/daywise beside it, where it is installed. The module stays loaded to
// the end of the program. Returns its dlopen handle, or nullptr with failure
// set: the loader's own message, or for a module that is in neither place the
// description ("the window module"), the name and where it was looked for.
void* loadModule(char const* name, std::string_view description, std::string& failure);

}
