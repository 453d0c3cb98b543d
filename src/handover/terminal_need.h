#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handover {

// True when a program shows itself only through a terminal: a .BAT or .SH
// script always, an executable unless it links a display library (X11, xcb,
// Wayland, SDL, GTK, Qt...), and a file that is no ELF (a "#!" script).
bool needsTerminal(std::filesystem::path const& program);

// The command line that runs a program's in the desktop's terminal emulator:
// Debian's x-terminal-emulator, else xterm, found on searchPath (directories
// joined by ":"), with "-e" and the program's; unchanged when neither is there.
std::vector<std::string> inTerminalEmulator(std::vector<std::string> arguments, std::string_view searchPath);

}
