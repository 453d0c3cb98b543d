#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "handover/drives.h"

namespace handover {

// True for a file that runs through the shell (.BAT and .SH, in any case)
// rather than being executed itself.
bool runsThroughShell(std::filesystem::path const& file);

// The first executable file of the name in the directories of searchPath
// (joined by ":"), as the shell finds a command.
std::optional<std::filesystem::path> findOnSearchPath(std::string_view searchPath, std::string_view name);

// Finds the program file an entry names. The name may carry a drive and
// directories; it is looked up from the current directory (of that drive) as
// typed, then ignoring case, and a name without an extension also with .EXE,
// .COM and .BAT added. A bare name found nowhere there is looked up on
// searchPath (directories joined by ":"), so Linux programs start by their
// names. Throws FatalError: "Path not found" for a missing directory, "File
// not found" for a missing file, the system's message for a file that cannot
// be run.
std::filesystem::path locateProgramFile(Drives const& drives, std::string_view typed, std::string_view searchPath);

}
