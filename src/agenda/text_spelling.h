#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace agenda {

// How a printout writes the characters of the file's text, code page 437
// bytes, one at a time. No control byte (0 ... 31, 127) and no lone C1 byte
// (128 ... 159 to a terminal) reaches the output as itself, so a line of an
// appointment cannot steer the terminal it is printed on.
class TextSpelling {
public:
    enum class Output { File, Terminal };

    // Each character in UTF-8; the control bytes as their pictures.
    static TextSpelling utf8();
    // ASCII as it is, '?' for every other byte.
    static TextSpelling ascii();
    // The characters the named character set of the C library's converter
    // holds, '?' for the rest and for the control bytes.
    static TextSpelling characterSet(char const* name);
    // The file's own bytes, '?' for the control bytes and, when the output is
    // a terminal, for 128 ... 159, which an 8-bit terminal takes as controls.
    static TextSpelling raw(Output output);

    void append(std::string& into, std::string_view text) const;
    // The text spelled: the text itself when it is all ASCII, which spells
    // as itself in every form, else the spelling put into buffer.
    std::string_view spelled(std::string_view text, std::string& buffer) const;

private:
    TextSpelling() = default;
    void set(unsigned char byte, std::string_view spelled);

    // At most three bytes, UTF-8's longest for code page 437.
    std::array<std::array<char, 4>, 256> spelled_ {};
    std::array<std::uint8_t, 256> lengths_ {};
};

// The name of the locale of characters a program of the C library runs in:
// the first of LC_ALL, LC_CTYPE and LANG that is set and not empty; empty for
// none. lookup reads one environment variable, nullptr when it is not set.
std::string_view ctypeLocaleName(char const* (*lookup)(char const*));

// True for a locale name whose character set is UTF-8 ("de_DE.UTF-8",
// "C.utf8", "en_GB.UTF-8@euro").
bool namesUtf8(std::string_view locale);

// The spelling for the locale of the environment. A UTF-8 or an ASCII locale
// is told from its name alone; only another one is set up in the C library
// to learn its character set.
TextSpelling localeSpelling();

}
