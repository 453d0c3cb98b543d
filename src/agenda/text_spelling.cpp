/*
 * Builds the spellings on two paths: by a character set, with a question mark for what it lacks,
 * or byte by byte for raw output.
 */
#include "agenda/text_spelling.h"

#include "platform/locale_codeset.h"

namespace agenda {

TextSpelling TextSpelling::utf8()
{
    return characterSet(std::string {platform::utf8Codeset});
}

TextSpelling TextSpelling::ascii()
{
    return characterSet(std::string {platform::asciiCodeset});
}

TextSpelling TextSpelling::characterSet(std::string const& name)
{
    return TextSpelling {platform::Cp437Showing::inCodeset(name, platform::StandIns::QuestionMark)};
}

TextSpelling TextSpelling::raw(Output output)
{
    // Byte 0x9B, for example, is written as it is to a file but becomes '?' on a terminal.
    return TextSpelling {platform::Cp437Showing::byByte([output](unsigned char byte) {
        bool const hidden = byte < 32 || byte == 127 || (output == Output::Terminal && byte >= 128 && byte < 160);
        return hidden ? std::string {"?"} : std::string(1, static_cast<char>(byte));
    })};
}

TextSpelling localeSpelling()
{
    return TextSpelling::characterSet(platform::localeCodeset());
}

}
