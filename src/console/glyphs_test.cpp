#include <gtest/gtest.h>

#include <set>

#include "console/glyphs.h"

namespace console {
namespace {

bool hasPixels(Glyph const& glyph) {
    for (auto row : glyph) {
        if (row != 0) {
            return true;
        }
    }
    return false;
}

TEST(Glyphs, BlankIsEmpty) {
    EXPECT_EQ(glyphFor(' '), Glyph{});
}

TEST(Glyphs, PrintableGlyphsHavePixelsAndAreDistinct) {
    std::set<Glyph> seen;
    for (int byte = 32; byte <= 126; ++byte) {
        Glyph const& glyph = glyphFor(static_cast<unsigned char>(byte));
        if (byte != ' ') {
            EXPECT_TRUE(hasPixels(glyph)) << "byte " << byte;
        }
        EXPECT_TRUE(seen.insert(glyph).second) << "byte " << byte << " repeats an earlier glyph";
    }
}

TEST(Glyphs, NonPrintableBytesShowThePlaceholder) {
    Glyph const& placeholder = glyphFor(0);
    for (unsigned char byte : {31, 127, 200}) {
        EXPECT_EQ(glyphFor(byte), placeholder) << "byte " << int(byte);
    }
    for (int byte = 32; byte <= 126; ++byte) {
        EXPECT_NE(glyphFor(static_cast<unsigned char>(byte)), placeholder) << "byte " << byte;
    }
}

}  // namespace
}  // namespace console
