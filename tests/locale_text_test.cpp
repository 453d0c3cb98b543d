/*
 * Tests how text is fitted to the locale's character set, and that control bytes do not come
 * through in what is written. The first two tests call the library in this process, with
 * CharacterEnvironment changing the environment variables around them. The other two start the
 * program as a child through runDaywise, which hands the locale over in the child's environment.
 * Both ways point LOCPATH at the one directory from localePath, and holdsControl judges the
 * resulting bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "agenda/text_spelling.h"
#include "frontends/terminal/character_set.h"
#include "platform/locale_codeset.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

using testing_support::TempDir;

namespace {

// Locales of one byte a character, made with localedef into a directory of
// their own, for LOCPATH: KOI8-R puts box pieces at 128 ... 159 and CP1252
// letters and signs.
struct EightBitLocales {
    EightBitLocales()
    {
        for (auto const& [source, set] : {std::pair {"ru_RU", "KOI8-R"}, std::pair {"en_US", "CP1252"}}) {
            std::string const name = std::string {source} + "." + set;
            testing_support::Finished const made = testing_support::runProgram(
                {"localedef", "-i", source, "-f", set, "-c", (dir / name).string()}, dir.path());
            // localedef exits with 1 when it gave warnings but still wrote the locale, which -c
            // asks for, so only higher statuses mean there is no locale to test with.
            EXPECT_TRUE(made.status == 0 || made.status == 1) << made.errors;
        }
    }
    TempDir dir;
};

std::string localePath()
{
    // Being static, the locales are built on the first call only, and their directory lasts until
    // the program ends, so paths returned earlier stay usable.
    static EightBitLocales const locales;
    return locales.dir.path().string();
}

// The environment of characters for the length of a test.
class CharacterEnvironment {
public:
    // Saves the old values as copies, because setenv and unsetenv may invalidate what getenv
    // returned. LC_ALL outranks LC_CTYPE and LANG.
    explicit CharacterEnvironment(std::string const& locale)
    {
        for (char const* name : {"LC_ALL", "LC_CTYPE", "LANG", "LOCPATH"})
            if (char const* value = std::getenv(name))
                saved_.emplace_back(name, std::string {value});
            else
                saved_.emplace_back(name, std::nullopt);
        ::setenv("LOCPATH", localePath().c_str(), 1);
        ::setenv("LC_ALL", locale.c_str(), 1);
        ::unsetenv("LC_CTYPE");
        ::unsetenv("LANG");
    }
    // A copy would put the saved values back a second time, perhaps in the middle of another test.
    CharacterEnvironment(CharacterEnvironment const&) = delete;
    CharacterEnvironment& operator=(CharacterEnvironment const&) = delete;
    ~CharacterEnvironment()
    {
        for (auto const& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }

private:
    // An empty optional marks a name that was not set, which the destructor must unset again
    // rather than set to an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Finds C0 controls, DEL and the C1 range 128 to 159. With lineEndsToo a '\n' is let through, but
// a '\r' still counts. It looks at single bytes, so UTF-8 continuation bytes from 0x80 to 0x9f
// count as controls too.
bool holdsControl(std::string_view bytes, bool lineEndsToo = false)
{
    for (char const character : bytes) {
        // Where char is signed, 0xa0 would be negative and pass for a byte below 32.
        auto const byte = static_cast<unsigned char>(character);
        if ((byte < 32 && !(lineEndsToo && byte == '\n')) || (byte >= 127 && byte < 160))
            return true;
    }
    return false;
}

testing_support::Finished runDaywise(TempDir const& dir, std::vector<std::string> arguments, std::string const& locale)
{
    arguments.insert(arguments.begin(), DAYWISE_BINARY);
    return testing_support::runProgram(arguments, dir.path(), {},
        {"LOCPATH=" + localePath(), "LC_ALL=" + locale, "LC_CTYPE=", "LANG="});
}

}

TEST(LocaleText, TheTerminalAndTheAgendaTakeOneCharacterSetFromTheLocale)
{
    struct Case {
        std::string locale;
        std::string codeset;
    };
    Case const cases[] {
        {"ru_RU.KOI8-R", "KOI8-R"},
        {"en_US.CP1252", "CP1252"},
        {"C.UTF-8", "UTF-8"},
        {"de_DE.utf8", "UTF-8"},
        // Neither UTF-8 by its name nor a locale the C library has.
        {"de_DE.utf8x", "ANSI_X3.4-1968"},
        {"C", "ANSI_X3.4-1968"},
    };
    for (Case const& c : cases) {
        // Made anew for each case, so the old environment is back before the next locale is set.
        CharacterEnvironment const environment {c.locale};
        EXPECT_EQ(platform::localeCodeset(), c.codeset) << c.locale;
        EXPECT_EQ(frontends::terminal::CharacterSet::ofLocale().isUtf8(), c.codeset == "UTF-8") << c.locale;
    }
}

TEST(LocaleText, InAKoi8LocaleTheTerminalWritesNoC1ByteAndBoxPiecesAsStandIns)
{
    CharacterEnvironment const environment {"ru_RU.KOI8-R"};
    frontends::terminal::CharacterSet const characters = frontends::terminal::CharacterSet::ofLocale();
    // The counter is an int because an unsigned char could never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_FALSE(holdsControl(characters.bytesOf(static_cast<unsigned char>(byte)))) << byte;
    // ⌡ ² ° would be CSI, OSC and ST; ─ │ ┌ are 0x80 ... 0x82; ═ is 0xA0.
    EXPECT_EQ(characters.bytesOf(0xf5), "?");
    EXPECT_EQ(characters.bytesOf(0xfd), "?");
    EXPECT_EQ(characters.bytesOf(0xf8), "?");
    EXPECT_EQ(characters.bytesOf(0xc4), "-");
    EXPECT_EQ(characters.bytesOf(0xb3), "|");
    EXPECT_EQ(characters.bytesOf(0xda), "+");
    EXPECT_EQ(characters.bytesOf(0xcd), "\xa0");
    EXPECT_EQ(characters.byteFrom(0xa0), 0xcd);
    // In KOI8-R 0x9b is ⌡, yet it is refused as input, just as 0xf5 is not written as 0x9b above.
    EXPECT_EQ(characters.byteFrom(0x9b), std::nullopt);
}

TEST(LocaleText, TheAgendaPrintsNoC1ByteInALocaleOfOneByteACharacter)
{
    TempDir dir;
    std::string file = "@01-05-20267\r\n";
    // Puts every byte but NUL and the two line-end bytes into one line of text, so the printout
    // has to deal with each of them.
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\n' && byte != '\r')
            file += static_cast<char>(byte);
    dir.write("DATEDATA.DAT", file + "\r\n\r\n");
    for (std::string const locale : {"ru_RU.KOI8-R", "en_US.CP1252"}) {
        testing_support::Finished const printout = runDaywise(dir, {"--agenda", "--date", "01-06-2027"}, locale);
        EXPECT_EQ(printout.status, 0) << locale;
        EXPECT_NE(printout.output.find("Wednesday, January 6, 2027\n"), std::string::npos) << locale;
        EXPECT_FALSE(holdsControl(printout.output, true)) << locale;
    }
    testing_support::Finished const koi8 = runDaywise(dir, {"--agenda", "--date", "01-06-2027"}, "ru_RU.KOI8-R");
    // Shows that high characters are not simply dropped: the 0xcd in the file has to arrive as
    // 0xa0.
    EXPECT_NE(koi8.output.find("\xa0"), std::string::npos) << "═ is a character of KOI8-R";
}

TEST(LocaleText, ValuesFromTheCommandLineAreEchoedWithoutTheirControls)
{
    TempDir dir;
    struct Case {
        std::vector<std::string> arguments;
        std::string shown;
    };
    // In the expected text a '?' stands for each control character. The bytes C2 9B are one
    // character in UTF-8, U+009B, and so have one '?'.
    Case const cases[] {
        {{"--bogus\x1b[2J"}, "--bogus?[2J"},
        {{"-C", "/no/such\x1b]2;PWNED\x07"}, "/no/such?]2;PWNED?"},
        {{"--import", "/no/such\x1b[2J\xc2\x9b"}, "/no/such?[2J?"},
        {{"--agenda", "--date", "\x1b[2J"}, ""},
        {{"--headless", "--dump", "/no/such/\x1b[2J"}, "/no/such/?[2J"},
    };
    for (Case const& c : cases) {
        for (std::string const locale : {"C.UTF-8", "ru_RU.KOI8-R"}) {
            testing_support::Finished const run = runDaywise(dir, c.arguments, locale);
            EXPECT_FALSE(holdsControl(run.errors, true)) << run.errors;
            // The expected text holds for UTF-8 only: in KOI8-R the byte C2 is a letter by itself,
            // so there only the absence of controls is checked.
            if (locale == "C.UTF-8") {
                EXPECT_NE(run.errors.find(c.shown), std::string::npos) << run.errors;
            }
        }
    }
}
