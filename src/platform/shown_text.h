#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "console/text_output.h"

namespace platform {

// The one rule for showing text that daywise did not write itself (the
// appointment file's lines, names and values from the command line, messages
// of other programs) on a terminal or standard error: no control character
// reaches it as itself, and in a character set of one byte a character no
// lone byte 128 ... 159 either, which a terminal may take as a C1 control.

// What shows for a code page 437 character the character set cannot show.
enum class StandIns {
    // "?" for every one: printed text.
    QuestionMark,
    // "-", "|" or "+" for a line of a box, a blank for the blank of byte 0,
    // "?" for the rest: a picture of the screen.
    Drawing,
};

// How each byte of a code page 437 text is written, worked out once.
class Cp437Showing {
public:
    // By the rule above: in UTF-8 each byte as its character, the control
    // bytes 1 ... 31 and 127 as their pictures. In another set the bytes
    // 32 ... 126 as themselves, every other one as the set's character of it
    // where the set holds it in bytes that are neither ASCII nor a lone byte
    // 128 ... 159, else as its stand-in.
    static Cp437Showing inCodeset(std::string const& codeset, StandIns standIns);
    // Each byte as bytesFor(byte) gives it, at most four bytes.
    template<typename BytesFor>
    static Cp437Showing byByte(BytesFor const& bytesFor)
    {
        Cp437Showing showing;
        for (int byte = 0; byte < 256; ++byte)
            showing.set(static_cast<unsigned char>(byte), bytesFor(static_cast<unsigned char>(byte)));
        return showing;
    }

    bool isUtf8() const { return utf8_; }
    std::string_view bytesOf(unsigned char byte) const { return {shown_[byte].data(), lengths_[byte]}; }
    // Appends the text as it shows.
    void append(std::string& into, std::string_view text) const;
    // Writes the text as it shows at into, which has room for
    // mostBytesPerByte bytes for each byte of the text; answers the end of
    // what it wrote. Bytes 32 ... 126 show as themselves in every form, and
    // a line is nearly always plain: those are copied eight at a time.
    char* write(char* into, std::string_view text) const
    {
        std::size_t at = 0;
        for (; at + 8 <= text.size() && isPlainWord(text.data() + at); at += 8)
            std::memcpy(into + at, text.data() + at, 8);
        // When fewer than eight are left, the last eight bytes take them in.
        if (at < text.size() && at + 8 > text.size() && text.size() >= 8
            && isPlainWord(text.data() + text.size() - 8)) {
            std::memcpy(into + text.size() - 8, text.data() + text.size() - 8, 8);
            return into + text.size();
        }
        into += at;
        for (; at < text.size(); ++at) {
            auto const byte = static_cast<unsigned char>(text[at]);
            std::memcpy(into, shown_[byte].data(), mostBytesPerByte);
            into += lengths_[byte];
        }
        return into;
    }

    static constexpr std::size_t mostBytesPerByte = 4;

private:
    Cp437Showing() = default;
    void set(unsigned char byte, std::string_view bytes);

    // True when none of the eight bytes at text is below 32 or above 126.
    static bool isPlainWord(char const* text)
    {
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t highBits = 0x8080808080808080;
        std::uint64_t word;
        std::memcpy(&word, text, 8);
        std::uint64_t const below32 = (word - 32 * ones) & ~word;
        std::uint64_t const from127 = (word & ~highBits) + ones;
        return ((word | below32 | from127) & highBits) == 0;
    }

    std::array<std::array<char, 4>, 256> shown_ {};
    std::array<std::uint8_t, 256> lengths_ {};
    bool utf8_ = false;
};

// A text in the locale's own character set (a file name, a value from the
// command line, a message) as the rule shows it: in UTF-8 each control
// character (0 ... 31, 127, U+0080 ... U+009F) and each run of bytes that is
// no UTF-8 becomes "?"; in another set each byte 0 ... 31, 127 and
// 128 ... 159 does. Everything else stays as it is.
std::string shownText(std::string_view text, bool utf8);
// The same in the character set of the user's locale.
std::string shownText(std::string_view text);

// An output, standard error for one, that gets all it is given as shownText
// shows it but the line end that ends a piece; the locale's character set is
// looked up at the first write.
class ShownOutput final : public console::TextOutput {
public:
    explicit ShownOutput(console::TextOutput& shown) : shown_ {shown} { }

    void write(std::string_view text) override;
    bool flush() override { return shown_.flush(); }

private:
    console::TextOutput& shown_;
    int utf8_ = -1;
};

}
