#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "console/cp437.h"
#include "console/glyphs.h"

namespace console {

namespace {

// FNV-1a over the rows of the glyphs of bytes 32 ... 126, taken from the
// ASCII set as it has always been drawn.
constexpr std::uint32_t asciiChecksum = 0x327790dc;

TEST(Glyphs, AsciiGlyphsKeepTheirPixels)
{
    std::uint32_t hash = 2166136261u;
    for (int byte = 32; byte <= 126; ++byte)
        for (std::uint8_t row : glyphFor(static_cast<unsigned char>(byte))) {
            hash ^= row;
            hash *= 16777619u;
        }
    EXPECT_EQ(hash, asciiChecksum);
    EXPECT_EQ(glyphFor(' '), Glyph {});
}

TEST(Glyphs, EveryCharacterHasAGlyphOfItsOwn)
{
    EXPECT_EQ(glyphFor(0), Glyph {});
    EXPECT_EQ(glyphFor(255), Glyph {}) << "the no-break space";
    std::map<Glyph, int> seen;
    for (int byte = 1; byte <= 254; ++byte) {
        if (byte == ' ')
            continue;
        Glyph const& glyph = glyphFor(static_cast<unsigned char>(byte));
        EXPECT_NE(glyph, Glyph {}) << "byte " << byte;
        auto const [earlier, added] = seen.emplace(glyph, byte);
        EXPECT_TRUE(added) << "byte " << byte << " looks like byte " << earlier->second;
    }
}

enum class Side { Left, Right, Up, Down };

// The eight pixels along one edge of a glyph, as a row of bits.
std::uint8_t edge(Glyph const& glyph, Side side)
{
    if (side == Side::Up)
        return glyph[0];
    if (side == Side::Down)
        return glyph[7];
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
    EXPECT_NE(edge(glyphOf(U'─'), Side::Left), edge(glyphOf(U'═'), Side::Left));
    for (auto const& [piece, lines] : pieces) {
        for (Side side : {Side::Left, Side::Right, Side::Up, Side::Down}) {
            char const line = lines[static_cast<std::size_t>(side)];
            std::uint8_t const pixels = edge(glyphOf(piece), side);
            if (line == '-') {
                EXPECT_EQ(pixels, 0) << "byte " << int(*cp437ByteOf(piece)) << " side " << int(side);
                continue;
            }
            // The neighbour on that side shows its matching edge.
            std::uint8_t const neighbour = edge(glyphOf(straight(side, line)), opposite(side));
            EXPECT_NE(pixels, 0) << "byte " << int(*cp437ByteOf(piece)) << " side " << int(side);
            EXPECT_EQ(pixels, neighbour) << "byte " << int(*cp437ByteOf(piece)) << " side " << int(side);
        }
    }
}

}

}
