#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command_line/command_line.h"

namespace daywise {

// One command-line option: how it is written, what it takes, where it belongs,
// and how --help and the manual page describe it.
struct Option {
    std::string_view name;
    // What it takes, as --help writes it ("FILE"); empty when it takes nothing.
    std::string_view value;
    // The mode the option selects, for a mode option.
    std::optional<Mode> selects;
    // The one mode the option belongs to; none when it goes with every mode.
    std::optional<Mode> within;
    // Stores the value (or that the option is given) in the command line, or
    // gives the message for a value that cannot be used. None for a mode
    // option that takes nothing.
    std::optional<std::string> (*store)(CommandLine& line, std::string const& value);
    // One line of --help, wrapped to the width of the terminal page.
    std::string_view help;
    // The manual page's description in roff, after "With --mode:" for an
    // option within a mode.
    std::string_view manual;
};

// Every option, in the order --help and the manual page list them: a mode
// option followed by the options within its mode.
std::span<Option const> optionTable();

// The option that selects the mode; every mode but Interactive has one.
Option const& modeOption(Mode mode);

// True for an option whose value is a path (FILE or DIR).
bool takesPath(Option const& option);

// True for the modes whose option is answered at once, whatever else the
// command line holds: --help and --version.
bool answersAtOnce(Mode mode);

}
