/*
 * Checks the code page tables in both directions: bytes to UTF-8 against written-out text, and
 * each byte except 0 through its code point and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"

namespace console {
namespace {

std::string utf8Of(std::string_view bytes)
{
    std::string text;
    for (char const byte : bytes)
        appendUtf8OfCp437(text, static_cast<unsigned char>(byte));
    return text;
}

TEST(Cp437, EveryByteBecomesItsCharacterInUtf8)
{
    std::string high;
    for (int byte = 128; byte < 256; ++byte)
        high += static_cast<char>(byte);
    EXPECT_EQ(utf8Of(high),
        "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
        "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0");
    EXPECT_EQ(utf8Of("Plain ASCII ~ 0-9 @"), "Plain ASCII ~ 0-9 @");
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    EXPECT_EQ(utf8Of(std::string {"\x00\x01\x0D\x1F\x7F", 5}), " ☺♪▼⌂");
}

TEST(Cp437, EachCharacterOfTheSetGoesBackToItsByte)
{
    // Starts at 1 because byte 0 shows as a blank, and a blank goes back to byte 32.
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(cp437ByteOf(cp437CodePoint(static_cast<unsigned char>(byte))), byte) << "byte " << byte;
    EXPECT_EQ(cp437ByteOf(U'€'), std::nullopt);
    EXPECT_EQ(cp437ByteOf(U'—'), std::nullopt);
    EXPECT_EQ(cp437ByteOf(U'ü'), 0x81);
}

TEST(Cp437, ATypedCharacterTheSetLacksIsAQuestionMark)
{
    // A character the set lacks is stored as "?", while one that maps to a control byte gives
    // nothing at all.
    EXPECT_EQ(cp437TypedByte(U'ü'), 0x81);
    EXPECT_EQ(cp437TypedByte(U'x'), 'x');
    EXPECT_EQ(cp437TypedByte(U'€'), '?');
    EXPECT_EQ(cp437TypedByte(U'\U0001F600'), '?');
    EXPECT_EQ(cp437TypedByte(U'☺'), std::nullopt) << "the picture of Ctrl-A";
}

}
}
