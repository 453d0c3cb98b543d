#pragma once
#include <functional>
#include <optional>
#include <string>

#include "console/files.h"

namespace platform {

// Changes a small file (the colours, the launcher list) under its lock, as
// console::Files::changeLocked tells; the path's directory is where a copy of
// the old content is kept. Gives the copy's name, or the empty text.
std::string changeSmallFile(std::string const& path,
    std::function<std::optional<console::SmallFileChange>(console::LineSource& current)> const& change);

}
