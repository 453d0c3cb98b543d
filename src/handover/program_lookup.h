#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "handover/drives.h"

namespace handover {

// True for a file that runs through the shell (.BAT and .SH, in any case)
// rather than being executed itself.
bool runsThroughShell(std::filesystem::path const& file);

// True for a .BAT file, in any case: a DOS batch file, whose line ends may be
// CR LF.
bool isBatchFile(std::filesystem::path const& file);

// The first executable file of the name in the absolute directories of
// searchPath (joined by ":"), as the shell finds a command, but ignoring case
// as DOS does, and for a name with .EXE or .COM also without it. A relative
// directory (".", "bin", an empty one) is passed over: which directory it
// means would change with the directory a launcher entry makes current.
std::optional<std::filesystem::path> findOnSearchPath(std::string_view searchPath, std::string_view name);

// Finds the program file an entry names. The name may carry a drive and
// directories; it is looked up from the current directory (of that drive) as
// typed, then ignoring case; a name without an extension also with .EXE,
// .COM and .BAT added, and one with .EXE or .COM also without it, so a DOS
// name finds the Linux program. A bare name found nowhere there is looked up
// on searchPath (findOnSearchPath), so Linux programs start by their names.
// The file found is an absolute path. Throws FatalError: "Path not found" for
// a missing directory, "File not found" for a missing file, the system's
// message for a directory that cannot be searched or a file that cannot be
// run.
std::filesystem::path locateProgramFile(Drives const& drives, std::string_view typed, std::string_view searchPath);

}
