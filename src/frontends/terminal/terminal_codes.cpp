/*
 * Builds the table of control sequences for a terminal, from terminfo when setupterm succeeds and
 * from fixed ANSI sequences otherwise. Fixed strings are looked up and stripped of padding once,
 * while cursor moves and colours become functions that fill in their parameters at each call.
 * Those functions keep pointers into the loaded terminfo entry, so it must stay loaded as long as
 * they are used.
 */
#include "frontends/terminal/terminal_codes.h"

#include <cstdlib>
#include <string_view>

#include <curses.h>
#include <term.h>

namespace frontends::terminal {

namespace {

std::string environment(char const* name)
{
    char const* value = std::getenv(name);
    return value ? value : "";
}

// tputs hands its callback nothing but the byte, so the target string is passed through this
// pointer; it is set only during a withoutPadding call, and two calls must not overlap.
std::string* collected = nullptr;

int collect(int byte)
{
    collected->push_back(static_cast<char>(byte));
    return byte;
}

// The bytes of a terminfo string with its padding marks ("$<5>") taken out.
std::string withoutPadding(char const* code)
{
    std::string bytes;
    collected = &bytes;
    tputs(code, 1, collect);
    collected = nullptr;
    return bytes;
}

// A terminfo string capability, or the fallback when the terminal lacks it.
std::string capability(char const* name, std::string fallback)
{
    char* const value = tigetstr(name);
    // tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
    // capability.
    if (value == nullptr || value == reinterpret_cast<char*>(-1))
        return fallback;
    return withoutPadding(value);
}

bool flag(char const* name)
{
    return tigetflag(name) > 0;
}

std::function<std::string(int)> colorCode(char const* name, int base)
{
    char* const format = tigetstr(name);
    if (format == nullptr || format == reinterpret_cast<char*>(-1))
        return [base](int index) {
            // With base 30, index 1 gives 31 and index 9 gives 30 + 60 + 1 = 91, the bright range.
            return "\x1b[" + std::to_string(index < 8 ? base + index : base + 60 + index - 8) + "m";
        };
    return [format](int index) { return withoutPadding(tiparm(format, index)); };
}

TerminalCodes ansiCodes()
{
    TerminalCodes codes;
    codes.depth = chooseColorDepth(environment("COLORTERM"), 8, false);
    codes.clear = "\x1b[H\x1b[2J";
    codes.reset = "\x1b[m";
    codes.bold = "\x1b[1m";
    codes.reverse = "\x1b[7m";
    codes.underline = "\x1b[4m";
    codes.hideCursor = "\x1b[?25l";
    codes.showCursor = "\x1b[?25h";
    codes.moveTo = [](int row, int column) {
        // ANSI positions count from 1, so row 0, column 0 becomes "1;1".
        return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
    };
    codes.foreground = [](int index) { return "\x1b[" + std::to_string(30 + index) + "m"; };
    codes.background = [](int index) { return "\x1b[" + std::to_string(40 + index) + "m"; };
    return codes;
}

}

TerminalCodes terminfoCodes(int output)
{
    int error = 0;
    // With an error pointer given, setupterm returns on failure instead of printing a message and
    // ending the program.
    if (setupterm(nullptr, output, &error) != OK) {
        TerminalCodes codes = ansiCodes();
        codes.characters = CharacterSet::ofLocale();
        return codes;
    }
    TerminalCodes codes;
    codes.depth = chooseColorDepth(environment("COLORTERM"), tigetnum("colors"), flag("RGB"));
    codes.characters = CharacterSet::ofLocale();
    // A terminal with "am" wraps after the last column; "xenl" marks those that put the wrap off
    // until the next character.
    codes.lastCellScrolls = flag("am") && !flag("xenl");
    codes.clear = capability("clear", "\x1b[H\x1b[2J");
    codes.reset = capability("sgr0", "\x1b[m");
    codes.bold = capability("bold", "\x1b[1m");
    // The bold code must be set before this line and the next, which fall back to it.
    codes.reverse = capability("rev", codes.bold);
    codes.underline = capability("smul", codes.bold);
    codes.hideCursor = capability("civis", "");
    codes.showCursor = capability("cnorm", "");
    char* const cup = tigetstr("cup");
    if (cup == nullptr || cup == reinterpret_cast<char*>(-1))
        codes.moveTo = ansiCodes().moveTo;
    else
        codes.moveTo = [cup](int row, int column) { return withoutPadding(tiparm(cup, row, column)); };
    codes.foreground = colorCode("setaf", 30);
    codes.background = colorCode("setab", 40);
    return codes;
}

}
