#pragma once
#include <string>
#include <string_view>

namespace agenda {

// The character a byte of code page 437 (the DOS character set of the data
// files) stands for, in UTF-8. Bytes 32 ... 126 are ASCII and stay as they are;
// the control bytes 1 ... 31 and 127 are the pictures DOS shows for them
// (smiley, card suits, arrows, house), byte 0 a blank.
void appendUtf8OfCp437(std::string& text, unsigned char byte);

std::string utf8FromCp437(std::string_view bytes);

}
