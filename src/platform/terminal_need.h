#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The libraries an ELF file names as needed (DT_NEEDED in its dynamic
// section), none for a static one; nullopt for a file that is no ELF.
std::optional<std::vector<std::string>> neededLibraries(std::filesystem::path const& file);

// True when a program shows itself only through a terminal: a .BAT or .SH
// script always, an executable unless it links a display library (X11, xcb,
// Wayland, SDL, GTK, Qt...), and a file that is no ELF (a "#!" script).
bool needsTerminal(std::filesystem::path const& program);

// The command line that runs a program's in the desktop's terminal emulator:
// Debian's x-terminal-emulator, else xterm, found on searchPath (directories
// joined by ":"), with "-e" and the program's; unchanged when neither is there.
std::vector<std::string> inTerminalEmulator(std::vector<std::string> arguments, std::string_view searchPath);

}
