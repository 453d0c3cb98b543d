#pragma once
#include <string>
#include <string_view>

namespace handover {

// The line written to standard error when a located program cannot be
// started: "daywise: PATH: MESSAGE" and a line end. The path is shown with
// its control characters as "?", so a file name cannot steer the terminal.
std::string startFailureLine(std::string_view located, std::string_view message);

}
