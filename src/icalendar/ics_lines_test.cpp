/*
 * Checks escaping together with the conversion from code page 437, and then folding, both at the
 * exact limit and where the limit falls inside a character. The folding test collects the output
 * in a string and unfolds it again to compare it with the input.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_lines.h"
#include "icalendar/ics_text_form.h"
#include "support/string_output.h"

namespace icalendar {
namespace {

TEST(IcsLines, TextIsEscapedAndTurnedIntoUtf8)
{
    struct Case {
        std::string line;
        std::string value;
    };
    // Literals are split after \x81 and \x9c because a hexadecimal escape takes in every hex digit
    // that follows it, and "be" and "5" would be such digits.
    Case const cases[] {
        {"Lunch, then a walk; back at 3", "Lunch\\, then a walk\\; back at 3"},
        {"C:\\DOS\\EDIT.COM", "C:\\\\DOS\\\\EDIT.COM"},
        {"\x81"
         "ber \x9c"
         "5\tpaid",
            "über £5\tpaid"},
        {"\x01 \x7F", "☺ ⌂"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(escapedText(utf8OfLine(c.line)), c.value) << c.line;
    EXPECT_EQ(escapedText("one\ntwo"), "one\\ntwo");
}

std::string contentLine(std::string const& value)
{
    testing_support::StringOutput out;
    writeContentLine(out, "SUMMARY", value);
    return out.text;
}

TEST(IcsLines, LongLinesFoldAt75OctetsWithoutSplittingACharacter)
{
    EXPECT_EQ(contentLine("short"), "SUMMARY:short\r\n");
    // "SUMMARY:" takes 8 octets, so 67 letters fill the first line exactly and one more starts a
    // continuation.
    std::string const fits(75 - 8, 'a');
    EXPECT_EQ(contentLine(fits), "SUMMARY:" + fits + "\r\n");
    EXPECT_EQ(contentLine(fits + "b"), "SUMMARY:" + fits + "\r\n b\r\n");

    // 66 ASCII octets, then two-octet characters: the 75th octet would be the
    // first half of one, so the first line ends after 74.
    std::string value = std::string(66, 'x');
    for (int i = 0; i < 60; ++i)
        value += "é";
    std::string const folded = contentLine(value);
    std::string unfolded;
    std::size_t start = 0;
    for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string const piece = folded.substr(start, end - start);
        EXPECT_LE(piece.size(), 75u) << piece;
        // C3 is the first octet of "é", so a piece that ends with it would have split the
        // character.
        EXPECT_NE(static_cast<unsigned char>(piece.back()), 0xC3) << piece;
        unfolded += start == 0 ? piece : piece.substr(1);
    }
    // Holds only if the output ends with CR LF and nothing follows it.
    EXPECT_EQ(start, folded.size());
    EXPECT_EQ(folded.find("\r\n"), 74u);
    EXPECT_EQ(unfolded, "SUMMARY:" + value);
}

}
}
