#pragma once
#include <initializer_list>
#include <string_view>

#include "console/screen.h"

namespace console {

// Prints a menu text from `start` in textAttribute with a line end, then
// prints the letters standing at hotColumns of that row again over themselves
// in accentAttribute, each with a line end. accentAttribute stays current.
inline void printMenuBar(Screen& screen, TextPos start, std::string_view text, std::initializer_list<int> hotColumns,
    int textAttribute, int accentAttribute)
{
    screen.setColor(textAttribute);
    screen.locate(start);
    screen.printText(text, LineEnd::Yes);
    screen.setColor(accentAttribute);
    for (int column : hotColumns) {
        screen.locate({start.row, column});
        screen.printText(text.substr(static_cast<std::size_t>(column - start.column), 1), LineEnd::Yes);
    }
}

}
