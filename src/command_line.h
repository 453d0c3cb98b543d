#pragma once
#include <optional>
#include <string>
#include <vector>

namespace daywise {

enum class Mode { Interactive, Headless, Help, Version };

// What the command line asks for.
struct CommandLine {
    Mode mode = Mode::Interactive;
    std::optional<std::string> dumpFile;
    std::optional<std::string> pixelsFile;
    std::optional<std::string> pngFile;
};

// The options, or the message for a command line that cannot be used.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error {};
};

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments);

std::string usageText();

}
