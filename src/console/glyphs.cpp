/*
 * Fills one table of 256 glyphs on first use, sending each byte to the part that draws its range,
 * and shares it from then on.
 */
#include "console/glyphs.h"

#include "console/glyph_parts.h"

namespace console {

namespace {

Glyph partGlyph(unsigned char byte)
{
    if (byte == 0)
        return {};
    if (byte < 32 || byte == 127)
        return pictureGlyph(byte);
    if (byte < 127)
        return asciiGlyph(byte);
    if (byte >= 176 && byte <= 223)
        return boxGlyph(byte);
    return letterGlyph(byte);
}

GlyphTable gatheredGlyphs()
{
    GlyphTable glyphs {};
    // The counter is an int because an unsigned char could never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        glyphs[byte] = partGlyph(static_cast<unsigned char>(byte));
    return glyphs;
}

}

GlyphTable const& glyphTable()
{
    static GlyphTable const glyphs = gatheredGlyphs();
    return glyphs;
}

}
