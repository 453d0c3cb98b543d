#pragma once
#include <string_view>

#include "console/glyphs.h"

namespace console {

// The parts of the character set, one file each, gathered by glyphTable.
// ASCII 32 ... 126.
Glyph asciiGlyph(unsigned char byte);
// The pictures of the control bytes 1 ... 31 and 127.
Glyph pictureGlyph(unsigned char byte);
// Letters and signs 128 ... 175 and 224 ... 255.
Glyph letterGlyph(unsigned char byte);
// Shades, box-drawing pieces and blocks 176 ... 223.
Glyph boxGlyph(unsigned char byte);

// A glyph drawn as eight rows of eight characters from the top: '#' is a lit
// pixel, any other character a dark one.
constexpr Glyph drawn(std::array<std::string_view, 8> const& rows)
{
    Glyph glyph {};
    for (std::size_t y = 0; y < 8; ++y)
        for (std::size_t x = 0; x < 8 && x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                glyph[y] |= static_cast<std::uint8_t>(0x80 >> x);
    return glyph;
}

// The glyph with every pixel turned over.
constexpr Glyph inverted(Glyph glyph)
{
    for (auto& row : glyph)
        row = static_cast<std::uint8_t>(~row);
    return glyph;
}

}
