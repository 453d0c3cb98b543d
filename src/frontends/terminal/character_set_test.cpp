/*
 * Checks the translation between code page 437 bytes and the bytes of a terminal's character set,
 * in both directions. bytesOf runs through one table of cases for UTF-8, ISO-8859-15, ASCII and a
 * made-up name; byteFrom is tried on single bytes going back. The two are not full inverses: § is
 * written as 0xa7 in ISO-8859-15, yet 0xa7 read back gives nothing.
 */
#include "frontends/terminal/character_set.h"

#include <gtest/gtest.h>

#include <string>

namespace frontends::terminal {

TEST(CharacterSet, WritesEachCodePage437ByteAsTheCharacterSetHoldsIt)
{
    CharacterSet const utf8 = CharacterSet::utf8();
    CharacterSet const latin9 = CharacterSet::named("ISO-8859-15");
    CharacterSet const ascii = CharacterSet::named("ANSI_X3.4-1968");
    CharacterSet const unknown = CharacterSet::named("NO-SUCH-SET");
    struct Case {
        unsigned char byte;
        std::string utf8;
        std::string latin9;
        std::string ascii;
    };
    // ü, the box pieces ┌ ─ │ ┼ and ═, the shade ░, the pictures ☺ § ⌂ of
    // control bytes, a letter and byte 0.
    Case const cases[] {
        {0x81, "\xc3\xbc", "\xfc", "?"},
        {0xda, "\xe2\x94\x8c", "+", "+"},
        {0xc4, "\xe2\x94\x80", "-", "-"},
        {0xb3, "\xe2\x94\x82", "|", "|"},
        {0xc5, "\xe2\x94\xbc", "+", "+"},
        {0xcd, "\xe2\x95\x90", "-", "-"},
        {0xb0, "\xe2\x96\x91", "?", "?"},
        {0x01, "\xe2\x98\xba", "?", "?"},
        {0x15, "\xc2\xa7", "\xa7", "?"},
        {0x7f, "\xe2\x8c\x82", "?", "?"},
        {'A', "A", "A", "A"},
        {0x00, " ", " ", " "},
    };
    for (Case const& c : cases) {
        // The cast makes a failure name its row by number, since a control byte would be
        // unreadable as a character.
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(utf8.bytesOf(c.byte), c.utf8);
        EXPECT_EQ(latin9.bytesOf(c.byte), c.latin9);
        EXPECT_EQ(ascii.bytesOf(c.byte), c.ascii);
        // An unknown name must behave as plain ASCII, so the ASCII column serves both.
        EXPECT_EQ(unknown.bytesOf(c.byte), c.ascii);
    }
    EXPECT_TRUE(CharacterSet::named("UTF-8").isUtf8());
    EXPECT_FALSE(latin9.isUtf8());
}

TEST(CharacterSet, ReadsTheBytesOfACharacterSetBackIntoCodePage437)
{
    CharacterSet const latin9 = CharacterSet::named("ISO-8859-15");
    EXPECT_EQ(latin9.byteFrom(0xfc), 0x81) << "ü";
    EXPECT_EQ(latin9.byteFrom(0xdf), 0xe1) << "ß";
    // ISO-8859-15 has the euro sign at 0xa4, but code page 437 has no byte for it.
    EXPECT_EQ(latin9.byteFrom(0xa4), std::nullopt) << "€";
    EXPECT_EQ(latin9.byteFrom(0xa7), std::nullopt) << "§ stands for a control byte";
    EXPECT_EQ(CharacterSet::named("ANSI_X3.4-1968").byteFrom(0xfc), std::nullopt);
}

}
