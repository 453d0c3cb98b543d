/*
 * Decides from a program's file type and libraries whether it needs a terminal, and builds the
 * emulator command for one that does. Both answers rest on the file system alone; nothing is
 * started here.
 */
#include "handover/terminal_need.h"

#include <algorithm>

#include "handover/needed_libraries.h"
#include "handover/program_lookup.h"

namespace handover {

namespace {

bool isDisplayLibrary(std::string_view library)
{
    // These are prefixes, so library versions do not matter: "libSDL2" matches "libSDL2-2.0.so.0".
    // The dot in "libX11." keeps out "libX11-xcb.so.1".
    for (std::string_view const display : {"libX11.", "libxcb.", "libwayland-client.", "libSDL2", "libSDL-", "libSDL3",
             "libgtk-", "libgtk3", "libgtk4", "libQt5Gui.", "libQt6Gui.", "libQtGui.", "libEGL.", "libGL.", "libglfw."})
        if (library.starts_with(display))
            return true;
    return false;
}

}

bool needsTerminal(std::filesystem::path const& program)
{
    if (runsThroughShell(program))
        return true;
    std::optional<std::vector<std::string>> const libraries = neededLibraries(program);
    // A static program has an empty list, for which none_of is true, so it gets a terminal. Only
    // libraries the file names itself count, not those they need in turn.
    return !libraries || std::none_of(libraries->begin(), libraries->end(), isDisplayLibrary);
}

std::optional<std::vector<std::string>> inTerminalEmulator(std::filesystem::path const& holder,
    std::filesystem::path const& located, std::string_view searchPath)
{
    for (std::string_view const emulator : {"x-terminal-emulator", "xterm"})
        if (std::optional<std::filesystem::path> found = findOnSearchPath(searchPath, emulator))
            return std::vector<std::string> {found->string(), "-e", holder.string(), located.string()};
    return std::nullopt;
}

}
