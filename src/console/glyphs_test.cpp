/*
 * Checks the finished glyph table through glyphFor, so the choice of part for each byte is tested
 * along with the drawings. One test compares the ASCII glyphs with packed reference rows, one
 * demands that the characters be visible and distinct, and one checks that box-drawing pieces meet
 * the straight pieces beside them without a gap or shift. The last reduces each side of a glyph to
 * one byte, so that facing edges can be compared directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "console/cp437.h"
#include "console/glyphs.h"

namespace console {

namespace {

// The glyphs of bytes 32 ... 126 from the ASCII set as it has always been
// drawn: each the eight rows from the top, one byte each, its highest bit the
// leftmost pixel.
constexpr std::array<std::uint64_t, 95> asciiGlyphs {0x0000000000000000, 0x3030303030003000, 0x6C6C6C0000000000,
    0x6C6CFE6CFE6C6C00, 0x307CC0780CF83000, 0xC2C60C183066C600, 0x386C3876DCCC7600, 0x3030600000000000,
    0x1830606060301800, 0x6030181818306000, 0x006C38FE386C0000, 0x003030FC30300000, 0x0000000000303060,
    0x000000FC00000000, 0x0000000000303000, 0x02060C183060C000, 0x7CC6CED6E6C67C00, 0x3070F0303030FC00,
    0x7CC6061C70C0FE00, 0x7CC6063C06C67C00, 0x0C1C3C6CFE0C0C00, 0xFEC0FC0606C67C00, 0x3C60C0FCC6C67C00,
    0xFE060C1830303000, 0x7CC6C67CC6C67C00, 0x7CC6C67E060C7800, 0x0030300030300000, 0x0030300030306000,
    0x0C18306030180C00, 0x0000FC00FC000000, 0x6030180C18306000, 0x7CC60C1818001800, 0x7CC6DED6DEC07C00,
    0x386CC6C6FEC6C600, 0xFCC6C6FCC6C6FC00, 0x7CC6C0C0C0C67C00, 0xF8CCC6C6C6CCF800, 0xFEC0C0FCC0C0FE00,
    0xFEC0C0FCC0C0C000, 0x7CC6C0DEC6C67E00, 0xC6C6C6FEC6C6C600, 0x7830303030307800, 0x1E0C0C0CCCCC7800,
    0xC6CCD8F0D8CCC600, 0xC0C0C0C0C0C0FE00, 0xC6EEFED6C6C6C600, 0xC6E6F6DECEC6C600, 0x7CC6C6C6C6C67C00,
    0xFCC6C6FCC0C0C000, 0x7CC6C6C6D6CC7600, 0xFCC6C6FCD8CCC600, 0x7CC6C07C06C67C00, 0xFC30303030303000,
    0xC6C6C6C6C6C67C00, 0xC6C6C6C66C381000, 0xC6C6C6D6FEEEC600, 0xC6C66C386CC6C600, 0xCCCCCC7830307800,
    0xFE060C183060FE00, 0x7860606060607800, 0x80C06030180C0600, 0x7818181818187800, 0x10386CC600000000,
    0x00000000000000FF, 0x6030180000000000, 0x0000780C7CCC7600, 0xC0C0FCC6C6C6FC00, 0x00007CC0C0C07C00,
    0x06067EC6C6C67E00, 0x00007CC6FEC07C00, 0x1C3030F830303000, 0x00007EC6C67E06FC, 0xC0C0FCC6C6C6C600,
    0x3000703030307800, 0x0C001C0C0C0CCC78, 0xC0C0CCD8F0D8CC00, 0x7030303030301C00, 0x0000CCFED6D6C600,
    0x0000FCC6C6C6C600, 0x00007CC6C6C67C00, 0x0000FCC6C6FCC0C0, 0x00007EC6C67E0606, 0x0000DCE6C0C0C000,
    0x00007EC07C06FC00, 0x0030F83030361C00, 0x0000C6C6C6C67E00, 0x0000C6C6C66C3800, 0x0000C6D6D6FE6C00,
    0x0000C66C386CC600, 0x0000C6C6C67E06FC, 0x0000FE0C3860FE00, 0x1C3030E030301C00, 0x3030303030303000,
    0xE018180E1818E000, 0x76DC000000000000};

// A glyph's rows as text, "#" for a lit pixel.
std::string picture(Glyph const& glyph)
{
    std::string text;
    for (std::uint8_t const row : glyph) {
        for (int x = 0; x < 8; ++x)
            text += (row & (0x80 >> x)) != 0 ? '#' : '.';
        text += '\n';
    }
    return text;
}

// Unpacks a reference value, whose highest byte is the top row: y = 0 shifts by 56, y = 7 by 0,
// and the cast keeps the low byte. So 0x3030303030003000 gives five rows of 0x30, an empty row,
// another 0x30 and an empty last row.
Glyph glyphOfRows(std::uint64_t rows)
{
    Glyph glyph {};
    for (int y = 0; y < 8; ++y)
        glyph[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(rows >> (8 * (7 - y)));
    return glyph;
}

TEST(Glyphs, AsciiGlyphsKeepTheirPixels)
{
    for (int byte = 32; byte <= 126; ++byte) {
        // The reference array starts at the blank, so 'A' (65) is found at index 33.
        Glyph const expected = glyphOfRows(asciiGlyphs[static_cast<std::size_t>(byte - 32)]);
        Glyph const& drawn = glyphFor(static_cast<unsigned char>(byte));
        EXPECT_EQ(drawn, expected) << "'" << static_cast<char>(byte) << "' (byte " << byte << ") is drawn\n"
                                   << picture(drawn) << "instead of\n"
                                   << picture(expected);
    }
    EXPECT_EQ(glyphFor(' '), Glyph {});
}

TEST(Glyphs, EveryCharacterHasAGlyphOfItsOwn)
{
    EXPECT_EQ(glyphFor(0), Glyph {});
    EXPECT_EQ(glyphFor(255), Glyph {}) << "the no-break space";
    // Keyed by the picture itself, with the byte that first showed it as the value; std::array
    // compares row by row, which gives the map its order.
    std::map<Glyph, int> seen;
    for (int byte = 1; byte <= 254; ++byte) {
        // The blank is rightly empty and would fail the check for lit pixels below.
        if (byte == ' ')
            continue;
        Glyph const& glyph = glyphFor(static_cast<unsigned char>(byte));
        EXPECT_NE(glyph, Glyph {}) << "byte " << byte;
        // When the picture is already there, emplace inserts nothing and returns the existing
        // entry, so the message can name the earlier byte.
        auto const [earlier, added] = seen.emplace(glyph, byte);
        EXPECT_TRUE(added) << "byte " << byte << " looks like byte " << earlier->second;
    }
}

// The order matters: BoxPiecesJoinTheirNeighbours uses these values as indexes into its
// four-character line descriptions.
enum class Side { Left, Right, Up, Down };

// The eight pixels along one edge of a glyph, as a row of bits.
std::uint8_t edge(Glyph const& glyph, Side side)
{
    if (side == Side::Up)
        return glyph[0];
    if (side == Side::Down)
        return glyph[7];
    // Row y becomes bit 7 - y, the top pixel highest, whichever side is asked for, so a right edge
    // and the left edge facing it give equal bytes when they join. A single horizontal line in
    // rows 3 and 4 gives 0x18, a double one in rows 2 and 5 gives 0x24.
    std::uint8_t bits = 0;
    for (int y = 0; y < 8; ++y)
        if (glyph[y] & (side == Side::Left ? 0x80 : 0x01))
            bits |= static_cast<std::uint8_t>(0x80 >> y);
    return bits;
}

Side opposite(Side side)
{
    switch (side) {
    case Side::Left: return Side::Right;
    case Side::Right: return Side::Left;
    case Side::Up: return Side::Down;
    case Side::Down: break;
    }
    return Side::Up;
}

// The character must have a code page 437 byte, as the lookup's result is dereferenced without a
// check.
Glyph const& glyphOf(char32_t character)
{
    return glyphFor(*cp437ByteOf(character));
}

TEST(Glyphs, BoxPiecesJoinTheirNeighbours)
{
    // Each piece with the line it sends left, right, up and down: '-' none,
    // 's' single, 'd' double.
    std::pair<char32_t, std::string> const pieces[] {{U'│', "--ss"}, {U'┤', "s-ss"}, {U'╡', "d-ss"}, {U'╢', "s-dd"},
        {U'╖', "s--d"}, {U'╕', "d--s"}, {U'╣', "d-dd"}, {U'║', "--dd"}, {U'╗', "d--d"}, {U'╝', "d-d-"}, {U'╜', "s-d-"},
        {U'╛', "d-s-"}, {U'┐', "s--s"}, {U'└', "-ss-"}, {U'┴', "sss-"}, {U'┬', "ss-s"}, {U'├', "-sss"}, {U'─', "ss--"},
        {U'┼', "ssss"}, {U'╞', "-dss"}, {U'╟', "-sdd"}, {U'╚', "-dd-"}, {U'╔', "-d-d"}, {U'╩', "ddd-"}, {U'╦', "dd-d"},
        {U'╠', "-ddd"}, {U'═', "dd--"}, {U'╬', "dddd"}, {U'╧', "dds-"}, {U'╨', "ssd-"}, {U'╤', "dd-s"}, {U'╥', "ss-d"},
        {U'╙', "-sd-"}, {U'╘', "-ds-"}, {U'╒', "-d-s"}, {U'╓', "-s-d"}, {U'╫', "ssdd"}, {U'╪', "ddss"}, {U'┘', "s-s-"},
        {U'┌', "-s-s"}};
    // The straight piece that carries each kind of line across a side.
    auto straight = [](Side side, char line) {
        bool const horizontal = side == Side::Left || side == Side::Right;
        if (line == 's')
            return horizontal ? U'─' : U'│';
        return horizontal ? U'═' : U'║';
    };
    // If both kinds of line had the same edge, the comparisons below could not tell a single arm
    // from a double one.
    EXPECT_NE(edge(glyphOf(U'─'), Side::Left), edge(glyphOf(U'═'), Side::Left));
    for (auto const& [piece, lines] : pieces) {
        for (Side side : {Side::Left, Side::Right, Side::Up, Side::Down}) {
            // For "d-ss", Left reads 'd', Right '-', and Up and Down 's'.
            char const line = lines[static_cast<std::size_t>(side)];
            std::uint8_t const pixels = edge(glyphOf(piece), side);
            if (line == '-') {
                // A side without an arm must be wholly dark, so no other arm may spill onto it. It
                // has no neighbour to match, and straight would take '-' for a double line.
                EXPECT_EQ(pixels, 0) << "byte " << int(*cp437ByteOf(piece)) << " side " << int(side);
                continue;
            }
            // The neighbour on that side shows its matching edge.
            std::uint8_t const neighbour = edge(glyphOf(straight(side, line)), opposite(side));
            // Equality alone would also hold if both edges were empty, so the arm must first be
            // seen to reach its side.
            EXPECT_NE(pixels, 0) << "byte " << int(*cp437ByteOf(piece)) << " side " << int(side);
            EXPECT_EQ(pixels, neighbour) << "byte " << int(*cp437ByteOf(piece)) << " side " << int(side);
        }
    }
}

}

}
