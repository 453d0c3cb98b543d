#include "console/glyph_parts.h"

namespace console {

namespace {

// Box-drawing pieces are drawn from the lines they send to each side. A
// single line is two pixels wide, rows (or columns) 3 and 4; a double line is
// two one-pixel lines, rows (or columns) 2 and 5. Every line runs to the edge
// of the cell, so neighbouring pieces join up.
enum class Line : std::uint8_t { None, Single, Double };

struct BoxPiece {
    Line left;
    Line right;
    Line up;
    Line down;
};

constexpr Line N = Line::None;
constexpr Line S = Line::Single;
constexpr Line D = Line::Double;

// The pieces of bytes 179 ... 218 in order.
// clang-format off
constexpr std::array<BoxPiece, 40> boxPieces {{
    {N, N, S, S}, {S, N, S, S}, {D, N, S, S}, {S, N, D, D}, {S, N, N, D}, {D, N, N, S}, {D, N, D, D}, {N, N, D, D},
    {D, N, N, D}, {D, N, D, N}, {S, N, D, N}, {D, N, S, N}, {S, N, N, S}, {N, S, S, N}, {S, S, S, N}, {S, S, N, S},
    {N, S, S, S}, {S, S, N, N}, {S, S, S, S}, {N, D, S, S}, {N, S, D, D}, {N, D, D, N}, {N, D, N, D}, {D, D, D, N},
    {D, D, N, D}, {N, D, D, D}, {D, D, N, N}, {D, D, D, D}, {D, D, S, N}, {S, S, D, N}, {D, D, N, S}, {S, S, N, D},
    {N, S, D, N}, {N, D, S, N}, {N, D, N, S}, {N, S, N, D}, {S, S, D, D}, {D, D, S, S}, {S, N, S, N}, {N, S, N, S}
}};
// clang-format on

// How far a line of an arm reaches from its edge toward the far edge, 0 ... 7,
// given the lines of the two arms across it: the one on the line's own side
// (for a double line) and the other one.
constexpr int singleReach(Line opposite, Line across, Line acrossOther)
{
    if (opposite != Line::None)
        return 7;
    if (across == Line::Double && acrossOther == Line::Double)
        return 2;
    if (across == Line::Double || acrossOther == Line::Double)
        return 5;
    if (across == Line::Single || acrossOther == Line::Single)
        return 4;
    return 7;
}

constexpr int doubleReach(Line ownSide, Line otherSide)
{
    if (ownSide == Line::Double)
        return 2;
    if (otherSide == Line::Double)
        return 5;
    if (ownSide == Line::Single || otherSide == Line::Single)
        return 4;
    return 7;
}

// Lights one pixel given in the coordinates of an arm: along counts from the
// arm's edge, across from its left (a horizontal arm: from its top).
constexpr void light(Glyph& glyph, bool horizontal, bool fromFarEdge, int along, int across)
{
    int const position = fromFarEdge ? 7 - along : along;
    int const x = horizontal ? position : across;
    int const y = horizontal ? across : position;
    glyph[y] |= static_cast<std::uint8_t>(0x80 >> x);
}

// Draws one arm: horizontal arms have up and down across them, vertical arms
// left and right; before and after name those two in that order.
constexpr void drawArm(Glyph& glyph, Line arm, Line opposite, Line before, Line after, bool horizontal,
    bool fromFarEdge)
{
    if (arm == Line::Single) {
        int const reach = singleReach(opposite, before, after);
        for (int along = 0; along <= reach; ++along)
            for (int across : {3, 4})
                light(glyph, horizontal, fromFarEdge, along, across);
    } else if (arm == Line::Double) {
        for (int along = 0; along <= doubleReach(before, after); ++along)
            light(glyph, horizontal, fromFarEdge, along, 2);
        for (int along = 0; along <= doubleReach(after, before); ++along)
            light(glyph, horizontal, fromFarEdge, along, 5);
    }
}

constexpr Glyph boxPieceGlyph(BoxPiece piece)
{
    Glyph glyph {};
    drawArm(glyph, piece.left, piece.right, piece.up, piece.down, true, false);
    drawArm(glyph, piece.right, piece.left, piece.up, piece.down, true, true);
    drawArm(glyph, piece.up, piece.down, piece.left, piece.right, false, false);
    drawArm(glyph, piece.down, piece.up, piece.left, piece.right, false, true);
    return glyph;
}

// Shades: a quarter, a half and three quarters of the pixels, in patterns
// that tile across cells.
// clang-format off
constexpr Glyph lightShade = drawn({
    "#...#...", "..#...#.", "#...#...", "..#...#.", "#...#...", "..#...#.", "#...#...", "..#...#."
});
constexpr Glyph mediumShade = drawn({
    "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"
});
// clang-format on

// Blocks of bytes 219 ... 223: full, lower half, left half, right half, upper half.
constexpr Glyph fullBlock {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr std::array<Glyph, 5> blocks {{
    fullBlock,
    {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0},
    {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F},
    {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
}};

}

Glyph boxGlyph(unsigned char byte)
{
    if (byte == 176)
        return lightShade;
    if (byte == 177)
        return mediumShade;
    if (byte == 178)
        return inverted(lightShade);
    if (byte <= 218)
        return boxPieceGlyph(boxPieces[byte - 179]);
    return blocks[byte - 219];
}

}
