/*
 * Checks the strict reading of UTF-8 by running firstUtf8Character over hand-picked byte
 * sequences. charactersOf takes a whole text apart with it, so a case compares the lengths taken
 * and the places where reading resumes as well as the code points. A text that ends too early has
 * its own test, since charactersOf drops cutShort.
 */
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console {
namespace {

// The characters of a text as read one after the other; 0 for bytes that
// are no character, with the bytes they took.
std::vector<std::pair<char32_t, std::size_t>> charactersOf(std::string_view text)
{
    std::vector<std::pair<char32_t, std::size_t>> characters;
    while (!text.empty()) {
        Utf8Character const character = firstUtf8Character(text);
        characters.emplace_back(character.point.value_or(0), character.length);
        // length is at least 1 even for bytes that are no character, so the loop ends on every
        // input.
        text.remove_prefix(character.length);
    }
    return characters;
}

using Read = std::vector<std::pair<char32_t, std::size_t>>;

TEST(Utf8, ReadsWellFormedCharactersAndRefusesEveryOtherForm)
{
    struct Case {
        char const* what;
        std::string text;
        Read read;
    };
    // In the overlong case E0 takes only itself, as 83 is below A0; 83 and A9 then count singly.
    // The broken-off start is written as two literals because the a would otherwise be read as a
    // further hex digit after 94.
    Case const cases[] {
        {"ASCII and the longest forms", "a\xc3\xbc\xe2\x94\x8c\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf",
            {{'a', 1}, {0xfc, 2}, {0x250c, 3}, {0x1f600, 4}, {0x10ffff, 4}}},
        {"the first of each length", "\x7f\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80",
            {{0x7f, 1}, {0x80, 2}, {0x800, 3}, {0x10000, 4}}},
        {"overlong forms", "\xc0\xaf\xc1\xbf\xe0\x83\xa9\xf0\x80\x80\xaf",
            {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {"surrogates", "\xed\xa0\x80\xed\x9f\xbf", {{0, 1}, {0, 1}, {0, 1}, {0xd7ff, 3}}},
        {"past U+10FFFF", "\xf4\x90\x80\x80\xf5\x80", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {"a start broken off",
            "\xe2\x94"
            "a\xf0\x9f\x98\xc3\xbc",
            {{0, 2}, {'a', 1}, {0, 3}, {0xfc, 2}}},
        {"a stray continuation", "\x80\xbf", {{0, 1}, {0, 1}}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(charactersOf(c.text), c.read) << c.what;
}

TEST(Utf8, SaysWhenTheTextEndsInsideACharacter)
{
    for (std::string const text : {"\xc3", "\xe2\x94", "\xf0\x9f\x98"}) {
        Utf8Character const character = firstUtf8Character(text);
        EXPECT_EQ(character.point, std::nullopt);
        EXPECT_EQ(character.length, text.size());
        EXPECT_TRUE(character.cutShort);
    }
    // E0 needs A0 or above next, so 80 ends the reading at length 1, before the text runs out.
    EXPECT_FALSE(firstUtf8Character("\xe0\x80").cutShort) << "no character starts so";
}

}
}
