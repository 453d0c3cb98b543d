#pragma once
#include <string>

namespace console {

// The one failure path of the system: a file or program operation that cannot
// be carried out. Thrown by the platform layer and caught only where a run
// ends: by the driver, which shows the message on the fatal-error screen; by
// the agenda, the iCalendar export and the import, which write it as one line
// on standard error; and by main for a launcher program that cannot start once the screen
// is closed. Each ends the program with status 1. A file change may catch it
// on the way to undo itself, and throws it on.
struct FatalError {
    std::string message;
};

namespace failure {
inline constexpr char const* fileNotFound = "File not found";
inline constexpr char const* pathNotFound = "Path not found";
inline constexpr char const* diskFull = "Disk full";
inline constexpr char const* permissionDenied = "Permission denied";
inline constexpr char const* accessError = "Path/File access error";
inline constexpr char const* diskNotReady = "Disk not ready";
inline constexpr char const* badFileName = "Bad file name";
// A file marked executable that is no program this machine can run.
inline constexpr char const* badFileFormat = "Bad file format";
}

}
