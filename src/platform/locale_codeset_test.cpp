/*
 * Checks the choice and reading of locale names against a made-up environment, and the conversion
 * of single characters through the real iconv.
 */
#include "platform/locale_codeset.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

TEST(LocaleCodeset, TheLocaleIsTheFirstVariableSetAndItsCodesetTellsUtf8)
{
    // Static, so that the lambda needs no capture and can be passed as a plain function pointer.
    static std::map<std::string, std::string> environment;
    auto lookup = [](char const* name) -> char const* {
        auto const found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    struct Case {
        std::map<std::string, std::string> variables;
        std::string locale;
    };
    // The third case has an empty LC_ALL, which is passed over for LC_CTYPE; in the fourth LC_ALL
    // wins although LC_CTYPE names UTF-8.
    Case const cases[] {{{}, ""}, {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_CTYPE", "C"}, {"LANG", "de_DE.UTF-8"}}, "C"},
        {{{"LC_ALL", "fr_FR.ISO-8859-1"}, {"LC_CTYPE", "C.UTF-8"}}, "fr_FR.ISO-8859-1"}};
    for (Case const& c : cases) {
        environment = c.variables;
        EXPECT_EQ(ctypeLocaleName(lookup), c.locale);
    }
    for (char const* name : {"C.UTF-8", "de_DE.utf8", "en_GB.UTF-8@euro", "x.Utf-8"})
        EXPECT_TRUE(namesUtf8(name)) << name;
    // "UTF-8" alone fails because only what follows a dot counts as the character set.
    for (char const* name : {"", "C", "POSIX", "de_DE", "de_DE.ISO-8859-1", "UTF-8", "de_DE@euro.utf8x", "de_DE.utf8x"})
        EXPECT_FALSE(namesUtf8(name)) << name;
}

TEST(LocaleCodeset, ConvertsOneCharacterOrNothing)
{
    CodesetEncoder const koi8 {"KOI8-R"};
    EXPECT_EQ(koi8.bytesOf(U'Ж'), "\xf6");
    EXPECT_EQ(koi8.bytesOf(U'⌡'), "\x9b");
    EXPECT_EQ(koi8.bytesOf(U'ü'), "");
    EXPECT_EQ(CodesetEncoder {"NO-SUCH-SET"}.bytesOf(U'a'), "");
}

}
}
