#pragma once
#include <optional>
#include <string>
#include <vector>

namespace daywise {

enum class Mode {
    Interactive,  // the terminal when there is one, else a window when there is a display
    Window,
    Headless,
    Agenda,
    Calendar,  // the iCalendar export
    Help,
    Version,
};

// What the command line asks for.
struct CommandLine {
    Mode mode = Mode::Interactive;
    // -C DIR: the directory to work in instead of the current one.
    std::optional<std::string> directory;
    std::optional<std::string> dumpFile;
    std::optional<std::string> pixelsFile;
    std::optional<std::string> pngFile;
    // --scale N for the window.
    int scale = 0;
    // --date MM-DD-YYYY and --days N for the agenda.
    std::optional<std::string> agendaDate;
    int agendaDays = 1;
    // --raw for the agenda: the file's own bytes instead of the locale's characters.
    bool raw = false;
};

// The options, or the message for a command line that cannot be used.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error {};
};

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments);

std::string usageText();

}
