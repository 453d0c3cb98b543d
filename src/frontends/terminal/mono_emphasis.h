#pragma once
#include <array>

#include "console/screen.h"

namespace frontends::terminal {

// How a character stands out on a terminal without colours.
enum class Emphasis : unsigned char { None, Reverse, Bold, Underline };

// The emphasis of each attribute 0 ... 15 on a terminal without colours. The
// ordinary text of a screen is in its most common attributes (the strip's
// months alternate between two); an attribute that colours fewer than a
// quarter as many characters as the most common one marks something that
// stands out (the shown day, today, the hot letters of the menu). Among
// these, the brightest display colour shows in reverse (the shown day is
// always white), any other bright one (a channel at full strength) in bold
// and the rest underlined, so rare attributes of different colours mostly
// look different and the same colour always looks the same.
std::array<Emphasis, 16> monoEmphasis(console::Screen const& screen);

}
