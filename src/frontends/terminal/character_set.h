#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shown_text.h"

namespace frontends::terminal {

// How the terminal's character set writes and reads the characters of code
// page 437, worked out once into a table of 256 entries by the rule for
// showing text (platform::Cp437Showing): in UTF-8 every byte is written as
// its Unicode character (the control bytes 1 ... 31 and 127 as their
// pictures). Another character set writes what it holds outside the C1
// controls; a box-drawing character it cannot write is drawn with "-", "|" or
// "+", any other with "?".
class CharacterSet {
public:
    // UTF-8, the character set of a UTF-8 locale.
    static CharacterSet utf8();
    // The character set of that name, converted with iconv; ASCII when iconv
    // does not know the name.
    static CharacterSet named(std::string const& name);
    // The character set of the user's locale (see platform::localeCodeset).
    static CharacterSet ofLocale();

    bool isUtf8() const { return shown_.isUtf8(); }
    // The bytes that show the character of a code page 437 byte.
    std::string_view bytesOf(unsigned char byte) const { return shown_.bytesOf(byte); }
    // The code page 437 byte of a byte 128 ... 255 of a character set of one
    // byte a character; nullopt when code page 437 does not hold its character.
    std::optional<unsigned char> byteFrom(unsigned char localByte) const;

private:
    explicit CharacterSet(platform::Cp437Showing const& shown);

    platform::Cp437Showing shown_;
    // The code page 437 byte of each local byte, 0 where there is none.
    std::array<unsigned char, 256> fromLocal_ {};
};

}
