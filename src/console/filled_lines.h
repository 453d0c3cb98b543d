#pragma once
#include <optional>
#include <string_view>

#include "console/files.h"

namespace console {

// True for a line of nothing but blanks and tabs.
bool isBlankLine(std::string_view line);

// The next line of a small file that holds more than blanks and tabs, as a
// hand edit may leave blank lines about; nullopt once the file is used up.
// The view stays valid until the next read.
std::optional<std::string_view> nextFilledLine(LineSource& lines);

}
