#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace frontends::terminal {

// How the terminal's character set writes and reads the characters of code
// page 437, worked out once into a table of 256 entries. In UTF-8 every byte
// is written as its Unicode character (the control bytes 1 ... 31 and 127 as
// their pictures). Another character set writes what it holds; a box-drawing
// character it lacks is drawn with "-", "|" or "+", any other with "?".
class CharacterSet {
public:
    // UTF-8, the character set of a UTF-8 locale.
    static CharacterSet utf8();
    // The character set of that name, converted with iconv; ASCII when iconv
    // does not know the name.
    static CharacterSet named(char const* name);
    // The character set of the user's locale (LC_ALL, LC_CTYPE, LANG).
    static CharacterSet ofLocale();

    bool isUtf8() const { return utf8_; }
    // The bytes that show the character of a code page 437 byte.
    std::string_view bytesOf(unsigned char byte) const { return {shown_[byte].bytes.data(), shown_[byte].size}; }
    // The code page 437 byte of a byte 128 ... 255 of a character set of one
    // byte a character; nullopt when code page 437 does not hold its character.
    std::optional<unsigned char> byteFrom(unsigned char localByte) const;

private:
    struct Shown {
        std::array<char, 4> bytes {};
        unsigned char size = 0;
    };

    CharacterSet() = default;
    void show(unsigned char byte, std::string_view bytes);

    std::array<Shown, 256> shown_ {};
    // The code page 437 byte of each local byte, 0 where there is none.
    std::array<unsigned char, 256> fromLocal_ {};
    bool utf8_ = false;
};

}
