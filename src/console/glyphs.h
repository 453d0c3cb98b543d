#pragma once
#include <array>
#include <cstdint>
namespace console {
// One character's picture: 8 rows from the top, bit 7 of each row the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;
// The glyph of a character byte. Bytes 32..126 have their own glyphs; every other
// byte (NUL, control bytes, bytes above 126) shows the placeholder glyph.
Glyph const& glyphFor(unsigned char byte);
}
