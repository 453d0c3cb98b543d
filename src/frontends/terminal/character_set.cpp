#include "frontends/terminal/character_set.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include "console/cp437.h"
#include "console/utf8.h"

namespace frontends::terminal {

namespace {

// The stand-in for a character the character set lacks: a line for the lines
// of boxes, "?" for the rest.
char standIn(char32_t point)
{
    if (point < 0x2500 || point > 0x257f)
        return '?';
    if (point == U'─' || point == U'═')
        return '-';
    if (point == U'│' || point == U'║')
        return '|';
    return '+';
}

// The bytes of the character in the character set iconv converts to; empty
// when the set lacks it or needs more than four bytes for it.
std::string converted(iconv_t converter, char32_t point)
{
    std::string in;
    console::appendUtf8(in, point);
    char out[8];
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out;
    std::size_t toLeft = 4;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || fromLeft != 0)
        return {};
    // Shift states (as in ISO-2022) end with the character.
    if (iconv(converter, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1))
        return {};
    return std::string(out, to);
}

// The locale names a UTF-8 character set (for a locale that is not installed).
bool nameSaysUtf8()
{
    for (char const* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        char const* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        std::string lower = value;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
    }
    return false;
}

}

void CharacterSet::show(unsigned char byte, std::string_view bytes)
{
    std::copy(bytes.begin(), bytes.end(), shown_[byte].bytes.begin());
    shown_[byte].size = static_cast<unsigned char>(bytes.size());
}

CharacterSet CharacterSet::utf8()
{
    CharacterSet set;
    set.utf8_ = true;
    for (int byte = 0; byte < 256; ++byte) {
        std::string bytes;
        console::appendUtf8OfCp437(bytes, static_cast<unsigned char>(byte));
        set.show(static_cast<unsigned char>(byte), bytes);
    }
    return set;
}

CharacterSet CharacterSet::named(char const* name)
{
    std::string const lower = [name] {
        std::string text = name;
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }();
    if (lower == "utf-8" || lower == "utf8")
        return utf8();
    CharacterSet set;
    iconv_t converter = iconv_open(name, "UTF-8");
    for (int byte = 0; byte < 256; ++byte) {
        char32_t const point = console::cp437CodePoint(static_cast<unsigned char>(byte));
        std::string bytes = point < 0x80 ? std::string(1, static_cast<char>(point)) : std::string();
        if (bytes.empty() && converter != reinterpret_cast<iconv_t>(-1))
            bytes = converted(converter, point);
        if (bytes.empty())
            bytes = std::string(1, standIn(point));
        else if (byte >= 128 && bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 128)
            set.fromLocal_[static_cast<unsigned char>(bytes[0])] = static_cast<unsigned char>(byte);
        set.show(static_cast<unsigned char>(byte), bytes);
    }
    if (converter != reinterpret_cast<iconv_t>(-1))
        iconv_close(converter);
    return set;
}

CharacterSet CharacterSet::ofLocale()
{
    locale_t const locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return nameSaysUtf8() ? utf8() : named("ASCII");
    CharacterSet set = named(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return set;
}

std::optional<unsigned char> CharacterSet::byteFrom(unsigned char localByte) const
{
    if (fromLocal_[localByte] == 0)
        return std::nullopt;
    return fromLocal_[localByte];
}

}
