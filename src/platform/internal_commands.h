#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace platform {

inline constexpr char const* invalidDriveMessage = "Invalid drive specification";
inline constexpr char const* invalidDirectoryMessage = "Invalid directory";

// Carries out the commands that change where this process stands, which a
// child process cannot do for it: a drive ("D:"), CD or CHDIR with a path
// ("CD\GAMES", "cd ..", "CD D:\WORK"; with none it shows the directory), and
// an empty line or a label line (":NAME"), which do nothing. Returns what the command prints,
// each line ending in "\n", or nullopt for a command line that is none of
// these.
std::optional<std::string> runInternalCommand(Drives& drives, std::string_view commandLine);

// The drive command for a drive letter ("D" for "D:"); blanks around it are
// passed over, and no letter at all does nothing.
std::string driveCommand(Drives& drives, std::string_view drive);

// The CD command for the path that follows the word CD.
std::string directoryCommand(Drives& drives, std::string_view path);

}
