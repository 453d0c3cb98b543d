#pragma once
#include <filesystem>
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
    Search,    // the appointments that hold a text
    Sync,      // the appointments and a vdir made to agree
    Help,
    Version,
};

// What the command line asks for.
struct CommandLine {
    Mode mode = Mode::Interactive;
    // -C DIR: the directory to work in instead of the current one.
    std::optional<std::string> directory {};
    // --data-home: work in the user's data directory (see dataDirectory).
    bool dataHome = false;
    std::optional<std::string> dumpFile {};
    std::optional<std::string> pixelsFile {};
    std::optional<std::string> pngFile {};
    // --scale N for the window; 0 lets the window pick one that fits.
    int scale = 0;
    // --date, --days N and --raw for the agenda; the date as "mm-dd-yyyy",
    // whichever form it was given in.
    std::optional<std::string> agendaDate {};
    int agendaDays = 1;
    bool raw = false;
    // --import FILE: the iCalendar file to add, "-" for standard input.
    std::optional<std::string> importFile {};
    // --search TEXT: the text to look for.
    std::optional<std::string> searchText {};
    // --sync DIR: the vdir to sync with.
    std::optional<std::string> syncFolder {};
};

// The options, or the message for a command line that cannot be used.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error {};
};

// Every path the arguments give is taken from callerDirectory (when it is not
// empty), the directory the program was started in.
ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments,
    std::filesystem::path const& callerDirectory = {});

}
