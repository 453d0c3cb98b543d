#pragma once
#include <filesystem>
#include <string_view>

namespace handover {

// The line the holder shows once the program has ended.
inline constexpr std::string_view holderClosingLine = "Press any key to close this window.";

// Runs a located program in a child process (executeProgram) in this
// terminal, shows why when it cannot start, then writes holderClosingLine and
// waits for one key, so the terminal window it runs in stays open until the
// user has read it. Ctrl-C and Ctrl-\ end the program, not the wait. Returns
// the program's exit status (128 + the signal that ended it).
int holdProgram(std::filesystem::path const& located);

}
