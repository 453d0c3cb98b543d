/*
 * Checks utf8FromCp437 on the upper half, plain ASCII and some control bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "agenda/cp437.h"

namespace agenda {
namespace {

TEST(Cp437, EveryByteBecomesItsCharacterInUtf8)
{
    std::string high;
    for (int byte = 128; byte < 256; ++byte)
        high += static_cast<char>(byte);
    EXPECT_EQ(utf8FromCp437(high),
        "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
        "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0");
    EXPECT_EQ(utf8FromCp437("Plain ASCII ~ 0-9 @"), "Plain ASCII ~ 0-9 @");
    // The length is given because a plain literal would end at its first byte, a NUL.
    EXPECT_EQ(utf8FromCp437(std::string {"\x00\x01\x0D\x1F\x7F", 5}), " ☺♪▼⌂");
}

}
}
