#pragma once
#include <optional>
#include <string>

#include "command_line/command_line.h"

namespace daywise {

// Where the program keeps its data files.
struct WorkingDirectory {
    // None for the current directory.
    std::optional<std::string> path;
    // True for the data directory of --data-home, made when missing.
    bool create = false;
};

// -C DIR names the directory. Without it DAYWISE_DIR does, when it is set and
// not empty; --data-home falls back on ${XDG_DATA_HOME:-$HOME/.local/share}/
// daywise (an XDG_DATA_HOME that is no absolute path counts as not set, as
// the XDG base directory rules have it). lookup reads one environment
// variable, nullptr when it is not set. nullopt when --data-home finds
// neither XDG_DATA_HOME nor HOME.
std::optional<WorkingDirectory> workingDirectory(CommandLine const& line, char const* (*lookup)(char const*));

// Makes the directory and the missing ones above it, each readable by its
// owner only, as the XDG rules ask of a data directory. Answers the errno of
// the step that failed, 0 when it is there.
int makeDataDirectory(std::string const& path);

}
