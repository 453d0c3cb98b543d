#pragma once
#include <string>
#include <string_view>

#include "platform/shown_text.h"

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
    // The characters the named character set holds as the rule for showing
    // text allows them (see platform::Cp437Showing), '?' for the rest.
    static TextSpelling characterSet(std::string const& name);
    // The file's own bytes, '?' for the control bytes and, when the output is
    // a terminal, for 128 ... 159, which an 8-bit terminal takes as controls.
    static TextSpelling raw(Output output);

    void append(std::string& into, std::string_view text) const { showing_.append(into, text); }
    // See platform::Cp437Showing::write.
    char* write(char* into, std::string_view text) const { return showing_.write(into, text); }
    static constexpr std::size_t mostBytesPerByte = platform::Cp437Showing::mostBytesPerByte;

private:
    explicit TextSpelling(platform::Cp437Showing const& showing) : showing_ {showing} { }

    platform::Cp437Showing showing_;
};

// The spelling for the character set of the user's locale.
TextSpelling localeSpelling();

}
