#include <gtest/gtest.h>

#include "agenda/text_spelling.h"

namespace agenda {
namespace {

std::string spelled(TextSpelling const& spelling, std::string_view text)
{
    std::string out;
    spelling.append(out, text);
    return out;
}

// A title change, a C1 control sequence introducer, the delete byte, a
// u-umlaut, a box corner and a no-break space.
std::string_view const sample = "\x1B]0;t\x07|\x9B|\x7F|\x81|\xDA|\xFF";

TEST(TextSpelling, WritesEachByteAsItsModeAllows)
{
    struct Case {
        char const* mode;
        TextSpelling spelling;
        std::string expected;
    };
    Case const cases[] {
        {"utf8", TextSpelling::utf8(), "\u2190]0;t\u2022|\u00a2|\u2302|\u00fc|\u250c|\u00a0"},
        {"ascii", TextSpelling::ascii(), "?]0;t?|?|?|?|?|?"},
        {"latin-1", TextSpelling::characterSet("ISO-8859-1"), "?]0;t?|\xA2|?|\xFC|?|\xA0"},
        // The bullet, the picture of byte 7, is 0x95 in CP1252: a lone C1 byte.
        {"cp1252", TextSpelling::characterSet("CP1252"), "?]0;t?|\xA2|?|\xFC|?|\xA0"},
        {"unknown set", TextSpelling::characterSet("NO-SUCH-SET"), "?]0;t?|?|?|?|?|?"},
        {"raw to a file", TextSpelling::raw(TextSpelling::Output::File), "?]0;t?|\x9B|?|\x81|\xDA|\xFF"},
        {"raw to a terminal", TextSpelling::raw(TextSpelling::Output::Terminal), "?]0;t?|?|?|?|\xDA|\xFF"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(spelled(c.spelling, sample), c.expected) << c.mode;
        EXPECT_EQ(spelled(c.spelling, "Plain text, 10:30."), "Plain text, 10:30.") << c.mode;
    }
}

}
}
