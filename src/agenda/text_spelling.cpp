#include "agenda/text_spelling.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <iconv.h>
#include <langinfo.h>

#include "console/cp437.h"

namespace agenda {

namespace {

bool isControl(unsigned char byte)
{
    return byte < 32 || byte == 127;
}

std::string utf8Of(unsigned char byte)
{
    std::string text;
    console::appendUtf8OfCp437(text, byte);
    return text;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowercase)
{
    if (text.size() != lowercase.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lowercase[i])
            return false;
    return true;
}

// The character of a byte in another character set, through a converter
// from UTF-8; nothing when the set lacks it.
std::string converted(iconv_t converter, unsigned char byte)
{
    std::string in = utf8Of(byte);
    char out[8];
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = out;
    std::size_t outLeft = sizeof out;
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)
        || ::iconv(converter, nullptr, nullptr, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
        return {};
    return std::string(out, outPointer);
}

// True when every byte is 32 ... 126. Eight bytes are looked at in one step,
// as the agenda's lines are nearly always plain ASCII.
bool isPrintableAscii(std::string_view text)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highBits = 0x8080808080808080;
    auto const printableWord = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        std::uint64_t const below32 = (word - 32 * ones) & ~word;
        std::uint64_t const from127 = (word & ~highBits) + ones;
        return ((word | below32 | from127) & highBits) == 0;
    };
    if (text.size() < 8) {
        for (char const character : text)
            if (auto const byte = static_cast<unsigned char>(character); byte < 32 || byte > 126)
                return false;
        return true;
    }
    for (std::size_t i = 0; i + 8 <= text.size(); i += 8)
        if (!printableWord(i))
            return false;
    // The last eight bytes, which take in the few the steps left over.
    return printableWord(text.size() - 8);
}

}

TextSpelling TextSpelling::utf8()
{
    TextSpelling spelling;
    for (int byte = 0; byte < 256; ++byte)
        spelling.set(static_cast<unsigned char>(byte), utf8Of(static_cast<unsigned char>(byte)));
    return spelling;
}

TextSpelling TextSpelling::ascii()
{
    TextSpelling spelling;
    for (int byte = 0; byte < 256; ++byte) {
        char const character = static_cast<char>(byte);
        spelling.set(static_cast<unsigned char>(byte),
            byte >= 32 && byte <= 126 ? std::string_view {&character, 1} : "?");
    }
    return spelling;
}

TextSpelling TextSpelling::characterSet(char const* name)
{
    TextSpelling spelling = ascii();
    iconv_t const converter = ::iconv_open(name, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return spelling;
    for (int byte = 128; byte < 256; ++byte) {
        std::string const text = converted(converter, static_cast<unsigned char>(byte));
        if (!text.empty() && text.size() < 4 && !(text.size() == 1 && static_cast<unsigned char>(text[0]) < 160))
            spelling.set(static_cast<unsigned char>(byte), text);
    }
    ::iconv_close(converter);
    return spelling;
}

TextSpelling TextSpelling::raw(Output output)
{
    TextSpelling spelling;
    for (int byte = 0; byte < 256; ++byte) {
        char const character = static_cast<char>(byte);
        bool const hidden
            = isControl(static_cast<unsigned char>(byte)) || (output == Output::Terminal && byte >= 128 && byte < 160);
        spelling.set(static_cast<unsigned char>(byte), hidden ? "?" : std::string_view {&character, 1});
    }
    return spelling;
}

void TextSpelling::set(unsigned char byte, std::string_view spelled)
{
    spelled.copy(spelled_[byte].data(), spelled_[byte].size());
    lengths_[byte] = static_cast<std::uint8_t>(spelled.size());
}

void TextSpelling::append(std::string& into, std::string_view text) const
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto const byte = static_cast<unsigned char>(text[i]);
        if (byte >= 32 && byte <= 126)
            continue;
        into.append(text.data() + run, i - run);
        into.append(spelled_[byte].data(), lengths_[byte]);
        run = i + 1;
    }
    into.append(text.data() + run, text.size() - run);
}

std::string_view TextSpelling::spelled(std::string_view text, std::string& buffer) const
{
    if (isPrintableAscii(text))
        return text;
    buffer.clear();
    append(buffer, text);
    return buffer;
}

std::string_view ctypeLocaleName(char const* (*lookup)(char const*))
{
    for (char const* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (char const* value = lookup(variable); value && *value)
            return value;
    return {};
}

bool namesUtf8(std::string_view locale)
{
    std::size_t const dot = locale.find('.');
    if (dot == std::string_view::npos)
        return false;
    std::string_view codeset = locale.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    return equalsIgnoringCase(codeset, "utf-8") || equalsIgnoringCase(codeset, "utf8");
}

TextSpelling localeSpelling()
{
    std::string_view const locale = ctypeLocaleName([](char const* name) -> char const* { return std::getenv(name); });
    if (namesUtf8(locale))
        return TextSpelling::utf8();
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return TextSpelling::ascii();
    if (!std::setlocale(LC_CTYPE, ""))
        return TextSpelling::ascii();
    char const* const codeset = ::nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0)
        return TextSpelling::utf8();
    if (std::strcmp(codeset, "ANSI_X3.4-1968") == 0)
        return TextSpelling::ascii();
    return TextSpelling::characterSet(codeset);
}

}
