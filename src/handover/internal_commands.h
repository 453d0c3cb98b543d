#pragma once
#include <string>
#include <string_view>

#include "handover/drives.h"

namespace handover {

inline constexpr char const* invalidDriveMessage = "Invalid drive specification";
inline constexpr char const* invalidDirectoryMessage = "Invalid directory";

// The commands that change where this process stands, which a child process
// cannot do for it. Each returns what the command prints, each line ending in
// "\n".

// The drive command for a drive letter ("D" for "D:"); blanks around it are
// passed over, and no letter at all does nothing.
std::string driveCommand(Drives& drives, std::string_view drive);

// The CD command for the path that follows the word CD.
std::string directoryCommand(Drives& drives, std::string_view path);

}
