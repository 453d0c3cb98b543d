#pragma once
#include <string>

namespace daywise {

// The --help text: the options of the table of options, then the keys of the
// main screen.
std::string usageText();

// The mode options that exclude each other, as a message names them
// ("--window, --headless and --agenda").
std::string modeOptionList();

// The manual page's SYNOPSIS and OPTIONS lists in roff, made from the table
// of options.
std::string manualSynopsis();
std::string manualOptions();

}
