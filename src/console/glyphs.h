#pragma once
#include <array>
#include <cstdint>

namespace console {

// One character's picture: 8 rows from the top, bit 7 of each row the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyphs of the code page 437 bytes, by byte: the ASCII characters
// 32 ... 126, the pictures of the control bytes 1 ... 31 and 127, and the
// letters, signs, shades and box-drawing pieces of 128 ... 255. Byte 0 and
// byte 255 (the no-break space) are blank.
using GlyphTable = std::array<Glyph, 256>;
GlyphTable const& glyphTable();

inline Glyph const& glyphFor(unsigned char byte)
{
    return glyphTable()[byte];
}

}
