#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace handover {

// Replaces this process by a located program, with no shell between: a .BAT
// file runs as "/bin/sh" reading a copy with Linux line ends
// (lineEndedCopy), a .SH file as "/bin/sh FILE", anything else is executed
// itself. Returns only by throwing FatalError with the message of what
// failed.
[[noreturn]] void executeProgram(std::filesystem::path const& located);

// Replaces this process by the command, its first word the program's path.
[[noreturn]] void executeCommand(std::vector<std::string> command);

}
