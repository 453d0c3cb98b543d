#pragma once
#include <string>

namespace console {

// The one failure path of the system: a file or program operation that cannot
// be carried out. Thrown by the platform layer, caught only by the driver, which
// shows the message and ends the program with status 1.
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
inline constexpr char const* pastEnd = "Input past end of file";
}

}
