#include <gtest/gtest.h>

#include <map>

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
        {"unknown set", TextSpelling::characterSet("NO-SUCH-SET"), "?]0;t?|?|?|?|?|?"},
        {"raw to a file", TextSpelling::raw(TextSpelling::Output::File), "?]0;t?|\x9B|?|\x81|\xDA|\xFF"},
        {"raw to a terminal", TextSpelling::raw(TextSpelling::Output::Terminal), "?]0;t?|?|?|?|\xDA|\xFF"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(spelled(c.spelling, sample), c.expected) << c.mode;
        EXPECT_EQ(spelled(c.spelling, "Plain text, 10:30."), "Plain text, 10:30.") << c.mode;
    }
}

TEST(TextSpelling, PlainAsciiIsPassedThroughAndAnyOtherByteAtAnyPlaceIsSpelled)
{
    // Plain text is looked at eight bytes a step, the last step overlapping
    // the one before it: every length and every place of the byte.
    TextSpelling const spelling = TextSpelling::ascii();
    std::string buffer;
    for (std::size_t length = 1; length <= 24; ++length) {
        std::string const plain(length, ' ' + static_cast<char>(length));
        EXPECT_EQ(spelling.spelled(plain, buffer).data(), plain.data()) << length;
        for (std::size_t place = 0; place < length; ++place)
            for (char const other : {'\x00', '\x1F', '\x7F', '\x80', '\xFF'}) {
                std::string text = plain;
                text[place] = other;
                std::string expected = plain;
                expected[place] = '?';
                EXPECT_EQ(spelling.spelled(text, buffer), expected) << length << " " << place;
            }
    }
}

TEST(TextSpelling, TheLocaleIsTheFirstVariableSetAndItsCodesetTellsUtf8)
{
    static std::map<std::string, std::string> environment;
    auto lookup = [](char const* name) -> char const* {
        auto const found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    struct Case {
        std::map<std::string, std::string> variables;
        std::string locale;
    };
    Case const cases[] {{{}, ""}, {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_CTYPE", "C"}, {"LANG", "de_DE.UTF-8"}}, "C"},
        {{{"LC_ALL", "fr_FR.ISO-8859-1"}, {"LC_CTYPE", "C.UTF-8"}}, "fr_FR.ISO-8859-1"}};
    for (Case const& c : cases) {
        environment = c.variables;
        EXPECT_EQ(ctypeLocaleName(lookup), c.locale);
    }
    for (char const* name : {"C.UTF-8", "de_DE.utf8", "en_GB.UTF-8@euro", "x.Utf-8"})
        EXPECT_TRUE(namesUtf8(name)) << name;
    for (char const* name : {"", "C", "POSIX", "de_DE", "de_DE.ISO-8859-1", "UTF-8", "de_DE@euro.utf8x"})
        EXPECT_FALSE(namesUtf8(name)) << name;
}

}
}
