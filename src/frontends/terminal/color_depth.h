#pragma once
#include <string_view>

#include "console/display_colors.h"

namespace frontends::terminal {

// How many colours the terminal can show: any 24-bit colour, the 256 of the
// xterm palette, the 16 of the ANSI palette, its first 8 (bright foregrounds
// through bold), or none.
enum class ColorDepth { Direct, Indexed256, Indexed16, Indexed8, None };

// The depth from COLORTERM ("truecolor" or "24bit" mean 24-bit colour), the
// terminfo colour count and its RGB flag.
ColorDepth chooseColorDepth(std::string_view colorterm, int terminfoColors, bool terminfoRgb);

// The nearest colour of the xterm palette's 6 x 6 x 6 cube and grey ramp
// (16 ... 255; the first 16 vary from terminal to terminal).
int nearestOf256(console::Rgb color);

// The nearest of the 16 ANSI colours in their VGA shades (0 black, 1 red,
// 2 green, 3 brown, 4 blue, 5 magenta, 6 cyan, 7 light grey, 8 ... 15 bright).
int nearestOf16(console::Rgb color);

}
