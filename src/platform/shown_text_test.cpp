/*
 * Checks that no control byte gets through to a terminal and that ordinary text is left alone. The
 * first two tests cover the code page 437 table: its entries in several character sets, then the
 * fast copying of plain runs in append. The other two cover text of the locale, through shownText
 * with the character set given as a flag and through ShownOutput, which looks it up itself.
 */
#include "platform/shown_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/string_output.h"

namespace platform {
namespace {

// A lone byte 0 ... 31 or 127 ... 159.
bool isLoneControl(std::string_view bytes)
{
    // The bytes must not be empty, since the first is read before the size is checked.
    auto const byte = static_cast<unsigned char>(bytes.front());
    return bytes.size() == 1 && (byte < 32 || (byte >= 127 && byte < 160));
}

TEST(ShownText, NoByteOfCodePage437ShowsAsALoneC1ByteInAnySetOfOneByteACharacter)
{
    // Each of these sets puts characters of code page 437 at 128 ... 159:
    // KOI8-R, KOI8-U and KOI8-T the box pieces and ⌡ ² °, CP1251 and CP1252
    // letters and signs.
    for (char const* set : {"KOI8-R", "KOI8-U", "KOI8-T", "CP1251", "CP1252", "ISO-8859-15"})
        for (StandIns const standIns : {StandIns::QuestionMark, StandIns::Drawing}) {
            Cp437Showing const showing = Cp437Showing::inCodeset(set, standIns);
            for (int byte = 0; byte < 256; ++byte) {
                std::string_view const bytes = showing.bytesOf(static_cast<unsigned char>(byte));
                EXPECT_FALSE(isLoneControl(bytes)) << set << " " << byte;
            }
        }
    struct Case {
        char const* set;
        unsigned char byte;
        std::string question;
        std::string drawing;
    };
    // The two columns differ only for box pieces and for byte 0. 0xCD shows as itself in both,
    // because 0xA0 is the first lone byte allowed. The last row is plain ASCII, where no converter
    // is used.
    Case const cases[] {
        {"KOI8-R", 0xf5, "?", "?"},        // ⌡ is 0x9B there
        {"KOI8-R", 0xfd, "?", "?"},        // ², 0x9D
        {"KOI8-R", 0xf8, "?", "?"},        // °, 0x9C
        {"KOI8-R", 0xc4, "?", "-"},        // ─, 0x80
        {"KOI8-R", 0xb3, "?", "|"},        // │, 0x81
        {"KOI8-R", 0xda, "?", "+"},        // ┌, 0x82
        {"KOI8-R", 0xcd, "\xa0", "\xa0"},  // ═ is 0xA0, beyond the controls
        {"CP1252", 0x9f, "?", "?"},        // ƒ, 0x83
        {"CP1252", 0x81, "\xfc", "\xfc"},  // ü
        {"CP1252", 0x00, "?", " "},
        {"ANSI_X3.4-1968", 0xda, "?", "+"},
    };
    for (Case const& c : cases) {
        // The view points into a temporary showing, which lasts until the comparison is done.
        EXPECT_EQ(Cp437Showing::inCodeset(c.set, StandIns::QuestionMark).bytesOf(c.byte), c.question)
            << c.set << " " << int {c.byte};
        EXPECT_EQ(Cp437Showing::inCodeset(c.set, StandIns::Drawing).bytesOf(c.byte), c.drawing)
            << c.set << " " << int {c.byte};
    }
}

TEST(ShownText, PlainAsciiIsCopiedAndAnyOtherByteAtAnyPlaceIsShown)
{
    // Plain text is copied eight bytes a step: every length and every place
    // of the byte.
    Cp437Showing const showing = Cp437Showing::inCodeset("ANSI_X3.4-1968", StandIns::QuestionMark);
    // Up to three steps of eight. At length 11 one step is copied, then the last eight bytes, 3 to
    // 10, overlap it; a special byte at place 9 sends the final three through the table instead.
    for (std::size_t length = 1; length <= 24; ++length) {
        // The fill runs from "!" at length 1 to "8" at length 24 and is never "?", so a "?" in the
        // result can only stand for the changed byte.
        std::string const plain(length, ' ' + static_cast<char>(length));
        // Text already there shows that append adds to it and does not overwrite it.
        std::string shown = "<";
        showing.append(shown, plain);
        EXPECT_EQ(shown, "<" + plain) << length;
        // 0x1F and 0x7F lie just outside the plain range on either side; 0x80 and 0xFF have the
        // high bit set.
        for (std::size_t place = 0; place < length; ++place)
            for (char const other : {'\x00', '\x1F', '\x7F', '\x80', '\xFF'}) {
                std::string text = plain;
                text[place] = other;
                std::string expected = plain;
                expected[place] = '?';
                shown.clear();
                showing.append(shown, text);
                EXPECT_EQ(shown, expected) << length << " " << place;
            }
    }
}

TEST(ShownText, TextOfTheLocaleKeepsItsCharactersAndLosesItsControls)
{
    struct Case {
        std::string text;
        std::string utf8;
        std::string eightBit;
    };
    // U+009B is one character of two bytes and gives one "?", while the overlong form and the
    // surrogate give one for each byte. Byte by byte, 0xC2 and 0xA0 stay and only 0x9B or 0x80 is
    // replaced. The closing line end of the last case is replaced too, as only ShownOutput spares
    // it.
    Case const cases[] {
        {"--bogus\x1b[2J", "--bogus?[2J", "--bogus?[2J"},
        {"title\x1b]2;PWNED\x07", "title?]2;PWNED?", "title?]2;PWNED?"},
        {"M\xc3\xbcller", "M\xc3\xbcller", "M\xc3\xbcller"},
        // U+009B, CSI in UTF-8; a lone 0x9B; an overlong ESC; a surrogate.
        {"a\xc2\x9b.", "a?.", "a\xc2?."},
        {"a\x9b.", "a?.", "a?."},
        {"a\xc0\x9b.", "a??.", "a\xc0?."},
        {"a\xed\xa0\x80.", "a???.", "a\xed\xa0?."},
        {"tab\there\n", "tab?here?", "tab?here?"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(shownText(c.text, true), c.utf8) << c.text;
        EXPECT_EQ(shownText(c.text, false), c.eightBit) << c.text;
    }
}

TEST(ShownText, AnOutputShowsWhatItIsGivenButTheLineEndOfAPiece)
{
    // The texts are plain ASCII apart from controls, so the result is the same whatever the locale
    // of the test run.
    testing_support::StringOutput errors;
    ShownOutput shown {errors};
    shown.write("daywise: cannot read \x1b[2J\n");
    shown.write("a\nb\n");
    EXPECT_EQ(errors.text, "daywise: cannot read ?[2J\na?b\n");
}

}
}
