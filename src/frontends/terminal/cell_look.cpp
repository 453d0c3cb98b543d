/*
 * Works out what one text cell shows in a terminal from the screen's characters and pixels.
 * cellLook takes a printed character first; for a blank cell boxSides searches the four edges for
 * lines leading out, and boxCharacter turns the sides found into a line-drawing character. Colours
 * are looked up in the screen's palette on each call, so a look taken before a palette change may
 * no longer match.
 */
#include "frontends/terminal/cell_look.h"

namespace frontends::terminal {

namespace {

using console::PixelPos;
using console::Screen;
using console::TextPos;

constexpr int cellSize = Screen::cellSize;

bool holdsCharacter(Screen const& screen, TextPos cell)
{
    return screen.cell(cell).character != ' ';
}

// A neighbour that lies on the screen and holds no character lends its pixels.
bool lendsPixels(Screen const& screen, TextPos neighbour)
{
    return neighbour.row >= 1 && neighbour.row <= Screen::rows && neighbour.column >= 1
        && neighbour.column <= Screen::columns && !holdsCharacter(screen, neighbour);
}

// A lit pixel across an edge continues a line through the edge unless it has
// lit pixels on both sides along the edge: then it belongs to a line running
// alongside, such as the next box's side.
bool crossesAt(Screen const& screen, PixelPos outside, PixelPos along)
{
    // Pixels off the screen count as unlit, so the pixels to either side can be asked for even at
    // the border.
    auto lit = [&screen](int x, int y) {
        return x >= 0 && x < Screen::width && y >= 0 && y < Screen::height && screen.pixel({x, y}) != 0;
    };
    // With one box's bottom at y 15 and the next box's top at y 16, both starting at x 4, the
    // outside pixel at x 10 has lit pixels on both sides and is refused, while the one at x 4 has
    // none to its left and counts as a join.
    return lit(outside.x, outside.y)
        && !(lit(outside.x - along.x, outside.y - along.y) && lit(outside.x + along.x, outside.y + along.y));
}

console::Rgb attributeRgb(Screen const& screen, int attribute)
{
    return console::displayRgb(screen.paletteEntry(attribute));
}

}

unsigned boxSides(Screen const& screen, TextPos cell, int& attribute)
{
    int const left = (cell.column - 1) * cellSize;
    int const top = (cell.row - 1) * cellSize;
    unsigned sides = 0;
    // Checks the pixel pair (inside, outside) along one edge of the cell.
    auto cross = [&](BoxSide side, TextPos neighbour, PixelPos inside, PixelPos step, PixelPos along) {
        if (!lendsPixels(screen, neighbour))
            return;
        for (int i = 0; i < cellSize; ++i) {
            PixelPos const at {inside.x + along.x * i, inside.y + along.y * i};
            std::uint8_t const here = screen.pixel(at);
            if (here != 0 && crossesAt(screen, {at.x + step.x, at.y + step.y}, along)) {
                // One crossing settles the side. A later side overwrites attribute, so where lines
                // of two colours cross, the one leaving to the right gives the colour.
                sides |= side;
                attribute = here;
                return;
            }
        }
    };
    int const right = left + cellSize - 1;
    int const bottom = top + cellSize - 1;
    // Each call names the corner where the edge starts, the step across it and the step along it;
    // a corner pixel is tested for both edges it lies on.
    cross(boxUp, {cell.row - 1, cell.column}, {left, top}, {0, -1}, {1, 0});
    cross(boxDown, {cell.row + 1, cell.column}, {left, bottom}, {0, 1}, {1, 0});
    cross(boxLeft, {cell.row, cell.column - 1}, {left, top}, {-1, 0}, {0, 1});
    cross(boxRight, {cell.row, cell.column + 1}, {right, top}, {1, 0}, {0, 1});
    return sides;
}

unsigned char boxCharacter(unsigned sides)
{
    bool const vertical = sides & (boxUp | boxDown);
    bool const horizontal = sides & (boxLeft | boxRight);
    // Down and right give 2 + 8 = 10 and so 0xda. Sides without a case of their own, such as 1 for
    // up alone or 3 for up and down, are settled below.
    switch (sides) {
    case boxDown | boxRight: return 0xda;                    // ┌
    case boxDown | boxLeft: return 0xbf;                     // ┐
    case boxUp | boxRight: return 0xc0;                      // └
    case boxUp | boxLeft: return 0xd9;                       // ┘
    case boxUp | boxDown | boxRight: return 0xc3;            // ├
    case boxUp | boxDown | boxLeft: return 0xb4;             // ┤
    case boxDown | boxLeft | boxRight: return 0xc2;          // ┬
    case boxUp | boxLeft | boxRight: return 0xc1;            // ┴
    case boxUp | boxDown | boxLeft | boxRight: return 0xc5;  // ┼
    default: break;
    }
    if (vertical)
        return 0xb3;                 // │
    return horizontal ? 0xc4 : ' ';  // ─
}

CellLook cellLook(Screen const& screen, TextPos cell)
{
    console::Rgb const background = attributeRgb(screen, 0);
    Screen::Cell const& content = screen.cell(cell);
    if (content.character != ' ')
        return {content.character, attributeRgb(screen, content.attribute), background};
    int attribute = 0;
    unsigned const sides = boxSides(screen, cell, attribute);
    if (sides == 0)
        return {' ', background, background};
    return {boxCharacter(sides), attributeRgb(screen, attribute), background};
}

}
