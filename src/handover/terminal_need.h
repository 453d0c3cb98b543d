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

// The command that runs a located program in the desktop's terminal
// emulator: Debian's x-terminal-emulator, else xterm, found on searchPath
// (findOnSearchPath), given "-e", then the holder (the program that starts it
// there and keeps the window open) and the program as words of their own, so
// no shell of the emulator's ever reads them. nullopt when neither emulator is
// there.
std::optional<std::vector<std::string>> inTerminalEmulator(std::filesystem::path const& holder,
    std::filesystem::path const& located, std::string_view searchPath);

}
