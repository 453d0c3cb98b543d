#pragma once
#include <cstdint>

#include "console/display_colors.h"
#include "console/screen.h"
#include "frontends/terminal/mono_emphasis.h"

namespace frontends::terminal {

// Where the lines of a box leave a cell, as a set of bits.
enum BoxSide : unsigned {
    boxUp = 1,
    boxDown = 2,
    boxLeft = 4,
    boxRight = 8,
};

// What a text cell looks like in a terminal: one character (a code page 437
// byte) in a foreground over a background colour. A blank carries its
// background as foreground too, so blanks over the same colour look alike.
// Without colours a character may stand out instead.
struct CellLook {
    unsigned char character = ' ';
    console::Rgb foreground {};
    console::Rgb background {};
    Emphasis emphasis = Emphasis::None;
    bool operator==(CellLook const&) const = default;
};

// The sides through which a line of pixels leaves the cell: a lit pixel on
// the cell's edge and a lit pixel next to it across the edge, in a neighbour
// cell that holds no character (a printed character owns its whole cell, so
// its glyph is never taken for a line). attribute gets the line's attribute.
unsigned boxSides(console::Screen const& screen, console::TextPos cell, int& attribute);

// The code page 437 line-drawing character for the sides: lines, corners,
// tees and the cross; a line that only ends in the cell shows as a whole line.
unsigned char boxCharacter(unsigned sides);

// The look of a cell: its character in the display colour of its attribute
// over the display colour of attribute 0; a blank cell with box lines shows
// the character they trace in the lines' colour.
CellLook cellLook(console::Screen const& screen, console::TextPos cell);

}
