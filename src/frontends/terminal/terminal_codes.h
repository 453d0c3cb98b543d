#pragma once
#include <functional>
#include <string>

#include "frontends/terminal/character_set.h"
#include "frontends/terminal/color_depth.h"

namespace frontends::terminal {

// The control sequences of the terminal in use, looked up once in terminfo.
// Rows and columns here count from 0, as the terminal counts them.
struct TerminalCodes {
    ColorDepth depth = ColorDepth::None;
    // How the characters of code page 437 are written and read.
    CharacterSet characters = CharacterSet::utf8();
    // Writing the bottom-right cell scrolls the terminal, so it is left alone.
    bool lastCellScrolls = false;
    std::string clear;
    std::string reset;
    std::string bold;
    // Reverse video and underline, or bold where the terminal has none.
    std::string reverse;
    std::string underline;
    std::string hideCursor;
    std::string showCursor;
    std::function<std::string(int row, int column)> moveTo;
    // Palette colours for the indexed depths.
    std::function<std::string(int index)> foreground;
    std::function<std::string(int index)> background;
};

// The codes for the terminal named by TERM on the output, its colour depth
// chosen with COLORTERM, its characters those of the locale; ANSI codes when
// terminfo does not know the terminal.
TerminalCodes terminfoCodes(int output);

}
