/*
 * Works out the character set of the user's locale and converts single characters into a set.
 * localeCodeset judges the locale name from the environment by its text first, and asks the C
 * library only about a name which that does not settle. CodesetEncoder holds one iconv converter
 * for its whole life and answers with an empty string for what it cannot convert.
 */
#include "platform/locale_codeset.h"

#include <clocale>
#include <cstdlib>

#include <iconv.h>
#include <langinfo.h>

#include "console/utf8.h"

namespace platform {

namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view lowercase)
{
    if (text.size() != lowercase.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lowercase[i])
            return false;
    return true;
}

iconv_t const noConverter = reinterpret_cast<iconv_t>(-1);

}

// The view points into the string lookup returned, so it holds only while that variable stays
// unchanged.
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
    // For "en_GB.UTF-8@euro" the part after the dot is "UTF-8@euro", and the cut at '@' leaves
    // "UTF-8"; without an '@' the whole part stays.
    return isUtf8Codeset(codeset.substr(0, codeset.find('@')));
}

bool isUtf8Codeset(std::string_view codeset)
{
    return equalsIgnoringCase(codeset, "utf-8") || equalsIgnoringCase(codeset, "utf8");
}

std::string localeCodeset()
{
    std::string_view const locale = ctypeLocaleName([](char const* name) -> char const* { return std::getenv(name); });
    if (namesUtf8(locale))
        return std::string {utf8Codeset};
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return std::string {asciiCodeset};
    // The locale is set for the look and the one before it set again (newlocale
    // would do without, but keeps what it makes of LOCPATH for good).
    std::string const before = std::setlocale(LC_CTYPE, nullptr);
    // A setlocale that fails changes nothing, so there is nothing to put back on this return.
    if (!std::setlocale(LC_CTYPE, ""))
        return std::string {asciiCodeset};
    // Copied before the locale is set back, as a later setlocale may overwrite the string
    // nl_langinfo points to.
    std::string codeset = ::nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, before.c_str());
    return codeset;
}

CodesetEncoder::CodesetEncoder(std::string const& codeset) : converter_ {::iconv_open(codeset.c_str(), "UTF-8")}
{
}

CodesetEncoder::~CodesetEncoder()
{
    if (converter_ != noConverter)
        ::iconv_close(converter_);
}

std::string CodesetEncoder::bytesOf(char32_t point) const
{
    if (converter_ == noConverter)
        return {};
    std::string in;
    console::appendUtf8(in, point);
    char out[4];
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out;
    std::size_t toLeft = sizeof out;
    ::iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    // The second call has no input: it writes the bytes that end a shift state into the room the
    // character left in out.
    if (::iconv(converter_, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || fromLeft != 0
        || ::iconv(converter_, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1))
        return {};
    return std::string(out, to);
}

}
