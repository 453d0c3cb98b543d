/*
 * Converts between code page 437 bytes and Unicode, for single characters and whole UTF-8 texts.
 * The tables hold only the direction from byte to code point; cp437ByteOf builds its reverse list
 * through cp437CodePoint, so a change to a table reaches both directions. cp437TypedByte and
 * cp437OfUtf8 add their own rules for control characters and for characters the set lacks.
 */
#include "console/cp437.h"

#include <algorithm>
#include <array>

#include "console/utf8.h"

namespace console {

namespace {

// Unicode code points of the bytes 0 ... 31, 127 and 128 ... 255; the bytes
// between are ASCII.
// clang-format off
constexpr std::array<char32_t, 32> lowPictures {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC
};
// clang-format on
constexpr char32_t house = 0x2302;
// clang-format off
constexpr std::array<char32_t, 128> highCharacters {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0
};
// clang-format on

}

char32_t cp437CodePoint(unsigned char byte)
{
    if (byte < lowPictures.size())
        return lowPictures[byte];
    if (byte == 127)
        return house;
    // Byte 0x81 is 129, so it takes entry 1 of the upper table, U+00FC (ü).
    if (byte > 127)
        return highCharacters[byte - 128];
    return byte;
}

std::optional<unsigned char> cp437ByteOf(char32_t point)
{
    if (point >= 32 && point <= 126)
        return static_cast<unsigned char>(point);
    // The characters of bytes 1 ... 31 and 127 ... 255 by code point, made
    // once: an import asks this of every character it reads.
    struct Character {
        char32_t point;
        unsigned char byte;
        bool operator<(Character const& other) const { return point < other.point; }
    };
    // Bytes 1 to 31 and 127 to 255 make 31 + 129 = 160 entries, which fill the array exactly; a
    // change to the condition in the loop needs a new size. Byte 0 is skipped because it shares
    // the code point of the blank, which the ASCII test above gives as 32.
    static std::array<Character, 160> const characters = [] {
        std::array<Character, 160> table {};
        std::size_t at = 0;
        for (int byte = 1; byte < 256; ++byte)
            if (byte < 32 || byte > 126)
                table[at++] = {cp437CodePoint(static_cast<unsigned char>(byte)), static_cast<unsigned char>(byte)};
        std::sort(table.begin(), table.end());
        return table;
    }();
    // Only the code points are compared, so the 0 given as the byte has no effect on the search.
    auto const found = std::lower_bound(characters.begin(), characters.end(), Character {point, 0});
    if (found == characters.end() || found->point != point)
        return std::nullopt;
    return found->byte;
}

std::optional<unsigned char> cp437TypedByte(char32_t point)
{
    bool const control = point < 32 || (point >= 127 && point < 160);
    if (control)
        return std::nullopt;
    std::optional<unsigned char> const byte = cp437ByteOf(point);
    if (!byte)
        return static_cast<unsigned char>('?');
    // The pictures have high code points and pass the control test above, so they are caught by
    // their byte: ☺ would come out as 1 and ⌂ as 127.
    if (*byte < 32 || *byte == 127)
        return std::nullopt;
    return byte;
}

void appendUtf8OfCp437(std::string& text, unsigned char byte)
{
    appendUtf8(text, cp437CodePoint(byte));
}

std::string cp437OfUtf8(std::string_view text, Controls controls)
{
    std::string bytes;
    while (!text.empty()) {
        Utf8Character const read = firstUtf8Character(text);
        // The loop ends only because each read takes its bytes off the front, also when it gave no
        // character.
        text.remove_prefix(read.length);
        if (!read.point) {
            bytes += '?';
            continue;
        }
        char32_t const point = *read.point;
        // Characters kept here skip the lookup, which knows control bytes only by their pictures.
        // Without this a tab would turn into "?", as U+0001 and a line feed do under Replaced.
        bool const kept = point == '\t' || (point >= ' ' && point <= '~')
            || (controls == Controls::Kept && (point < ' ' || point == 127));
        std::optional<unsigned char> const byte
            = kept ? std::optional<unsigned char> {static_cast<unsigned char>(point)} : cp437ByteOf(point);
        // The glyphs of bytes 10 and 13 would end the line in the file.
        bool const endsLine = controls == Controls::Replaced && byte && (*byte == '\n' || *byte == '\r');
        // Under Replaced, ◙ (byte 10) and ♪ (byte 13) therefore become "?", while ☺ is still
        // stored as byte 1.
        bytes += byte && !endsLine ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

}
