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
    Import,    // an iCalendar file added to the appointments
    Sync,      // the appointments and a vdir made to agree
    Help,
    Version,
};

// What the command line asks for.
struct CommandLine {
    Mode mode = Mode::Interactive;
    // -C DIR: the directory to work in instead of the current one.
    std::optional<std::string> directory {};
    std::optional<std::string> dumpFile {};
    std::optional<std::string> pixelsFile {};
    std::optional<std::string> pngFile {};
    // --scale N for the window; 0 lets the window pick one that fits.
    int scale = 0;
    // --date MM-DD-YYYY, --days N and --raw for the agenda.
    std::optional<std::string> agendaDate {};
    int agendaDays = 1;
    bool raw = false;
    // --import FILE: the iCalendar file to add, "-" for standard input.
    std::optional<std::string> importFile {};
    // --sync DIR: the vdir to sync with.
    std::optional<std::string> syncFolder {};
};

// The options, or the message for a command line that cannot be used.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error {};
};

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments);

}
