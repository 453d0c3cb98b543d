#pragma once
#include <string>
#include <string_view>

namespace platform {

// The name of the locale of characters a program of the C library runs in:
// the first of LC_ALL, LC_CTYPE and LANG that is set and not empty; empty for
// none. lookup reads one environment variable, nullptr when it is not set.
std::string_view ctypeLocaleName(char const* (*lookup)(char const*));

// True for a locale name whose character set is UTF-8 ("de_DE.UTF-8",
// "C.utf8", "en_GB.UTF-8@euro"); "de_DE.utf8x" names another set.
bool namesUtf8(std::string_view locale);

inline constexpr std::string_view utf8Codeset = "UTF-8";
// True for "UTF-8" and "utf8" in either case.
bool isUtf8Codeset(std::string_view codeset);
inline constexpr std::string_view asciiCodeset = "ANSI_X3.4-1968";

// The character set of the user's locale of characters, as the C library
// names it ("UTF-8", "KOI8-R", "ANSI_X3.4-1968"). A locale whose name says
// UTF-8 is taken at its word and C, POSIX and no locale are ASCII, so that
// the common cases load no locale; another one is looked up, and one the C
// library does not have is ASCII, the set its programs then run in. It sets
// the C library's locale of characters for a moment: call it before threads
// start.
std::string localeCodeset();

// Characters into a character set, through iconv from UTF-8.
class CodesetEncoder {
public:
    explicit CodesetEncoder(std::string const& codeset);
    CodesetEncoder(CodesetEncoder const&) = delete;
    CodesetEncoder& operator=(CodesetEncoder const&) = delete;
    ~CodesetEncoder();

    // The bytes of the character in the set, a shift state it needs ended
    // after it; empty when iconv does not know the set, the set lacks the
    // character or needs more than four bytes for it.
    std::string bytesOf(char32_t point) const;

private:
    void* converter_;
};

}
