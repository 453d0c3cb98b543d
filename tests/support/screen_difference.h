#pragma once
#include <string>

#include "console/screen.h"

namespace testing_support {

// Where two screens first differ, text rows first, then pixels; empty when
// they show the same picture.
inline std::string screenDifference(console::Screen const& shown, console::Screen const& expected)
{
    for (int row = 1; row <= console::Screen::rows; ++row)
        for (int column = 1; column <= console::Screen::columns; ++column)
            if (shown.cell({row, column}).character != expected.cell({row, column}).character)
                return "row " + std::to_string(row) + ": \"" + shown.rowText(row) + "\", expected \""
                    + expected.rowText(row) + "\"";
    for (int y = 0; y < console::Screen::height; ++y)
        for (int x = 0; x < console::Screen::width; ++x)
            if (shown.pixel({x, y}) != expected.pixel({x, y}))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

}
