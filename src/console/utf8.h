#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Appends a code point below 0x10000 in UTF-8: one to three bytes.
inline void appendUtf8(std::string& text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The first character of a UTF-8 text, read strictly.
struct Utf8Character {
    // nullopt for bytes that are no character: a byte that starts none (a
    // continuation byte, C0, C1, F5 ... FF), or a start broken off by a byte
    // that cannot follow it, so that no overlong form, no surrogate and no
    // code point past U+10FFFF is ever read.
    std::optional<char32_t> point;
    // The bytes taken, at least one. Bytes that are no character are taken
    // as far as they could still have started one, and count as one
    // character that no character set holds; the byte that broke them off
    // begins the next character.
    std::size_t length;
    // The text ended inside a character that more bytes may complete.
    bool cutShort = false;
};

inline Utf8Character firstUtf8Character(std::string_view text)
{
    auto const lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t point = 0;
    // The range of the second byte: narrower after E0 (no overlong form), ED
    // (no surrogate), F0 (no overlong form) and F4 (nothing past U+10FFFF).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {std::nullopt, 1};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if (at == text.size())
            return {std::nullopt, at, true};
        auto const next = static_cast<unsigned char>(text[at]);
        if (next < low || next > high)
            return {std::nullopt, at};
        point = point << 6 | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {point, length};
}

}
