#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Code page 437, the DOS character set of the data files: every byte stands
// for one character. Bytes 32 ... 126 are ASCII; the control bytes 1 ... 31
// and 127 stand for the pictures DOS shows for them (smiley, card suits,
// arrows, house); byte 0 is a blank.

// The Unicode code point a byte stands for.
char32_t cp437CodePoint(unsigned char byte);

// The byte that stands for a code point, nullopt when the set has none.
// Byte 0 is never given back: it is no character of a text.
std::optional<unsigned char> cp437ByteOf(char32_t point);

// The byte a typed character is stored as: its own byte, or "?" for a
// character the set lacks, as an import stores it, so that what cannot be
// kept is seen as it is typed. Control characters (0 ... 31, 127 ... 159)
// and the pictures of bytes 1 ... 31 and 127 give none: those bytes are the
// control and editing keys.
std::optional<unsigned char> cp437TypedByte(char32_t point);

// Appends the character a byte stands for in UTF-8.
void appendUtf8OfCp437(std::string& text, unsigned char byte);

// What becomes of the control characters: Replaced takes them as the
// characters of code page 437 (U+263A is byte 1, U+0001 is "?"), as the
// appointment file needs; Kept gives U+0001 as byte 1 and so on, so a
// printout shows each as the control it is.
enum class Controls { Replaced, Kept };

// UTF-8 as code page 437 bytes; "?" for a character the code page lacks and
// for bytes that are no UTF-8. A tab stays a tab.
std::string cp437OfUtf8(std::string_view text, Controls controls);

}
