/*
 * Turns code page 437 text and text of the locale into bytes fit for a terminal. For the former,
 * inCodeset works out an entry for each of the 256 bytes once, through byByte and set, and append
 * then only looks entries up. For the latter, shownText walks the text and puts "?" for controls
 * and broken UTF-8. ShownOutput sends each piece through shownText and spares only its closing
 * line end.
 */
#include "platform/shown_text.h"

#include <cstring>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"
#include "platform/locale_codeset.h"

namespace platform {

namespace {

bool isPlainByte(unsigned char byte)
{
    return byte >= 32 && byte <= 126;
}

std::string standIn(char32_t point, StandIns standIns)
{
    if (standIns == StandIns::QuestionMark)
        return "?";
    if (point == U' ')
        return " ";
    // Outside Unicode's box drawing block there is no line to imitate: a full block, U+2588, gives
    // "?".
    if (point < 0x2500 || point > 0x257f)
        return "?";
    if (point == U'─' || point == U'═')
        return "-";
    if (point == U'│' || point == U'║')
        return "|";
    // Corners, tees and crossings, single, double or mixed, end up here.
    return "+";
}

// True for bytes a set of one byte a character may show: never a lone ASCII
// byte for a character beyond ASCII, nor a lone byte 128 ... 159.
bool showable(std::string_view bytes)
{
    // Empty means the set lacks the character. A lone 0xA0 (160) passes, a lone 0x80 (128) does
    // not, and longer sequences pass unchecked.
    return !bytes.empty() && (bytes.size() > 1 || static_cast<unsigned char>(bytes[0]) >= 160);
}

bool isControl(char32_t point)
{
    return point < 32 || (point >= 127 && point < 160);
}

}

Cp437Showing Cp437Showing::inCodeset(std::string const& codeset, StandIns standIns)
{
    // In UTF-8 each byte has a character to show, so standIns plays no part.
    if (isUtf8Codeset(codeset)) {
        Cp437Showing showing = byByte([](unsigned char byte) {
            std::string bytes;
            console::appendUtf8OfCp437(bytes, byte);
            return bytes;
        });
        showing.utf8_ = true;
        return showing;
    }
    // ASCII holds nothing beyond itself: no converter is needed.
    std::optional<CodesetEncoder> encoder;
    if (codeset != asciiCodeset)
        encoder.emplace(codeset);
    return byByte([&](unsigned char byte) {
        // Cp437Showing::write copies runs of these bytes without consulting the table, so their
        // entries must be the bytes themselves.
        if (isPlainByte(byte))
            return std::string(1, static_cast<char>(byte));
        char32_t const point = console::cp437CodePoint(byte);
        std::string bytes = encoder ? encoder->bytesOf(point) : std::string {};
        return showable(bytes) ? bytes : standIn(point, standIns);
    });
}

void Cp437Showing::set(unsigned char byte, std::string_view bytes)
{
    bytes.copy(shown_[byte].data(), shown_[byte].size());
    lengths_[byte] = static_cast<std::uint8_t>(bytes.size());
}

void Cp437Showing::append(std::string& into, std::string_view text) const
{
    std::size_t const start = into.size();
    // Room for the worst case comes first, because write copies four bytes per table entry
    // whatever its length. Ten plain bytes get 40 of room and are then cut back to 10.
    into.resize(start + text.size() * mostBytesPerByte);
    into.resize(static_cast<std::size_t>(write(into.data() + start, text) - into.data()));
}

std::string shownText(std::string_view text, bool utf8)
{
    std::string shown;
    while (!text.empty()) {
        if (!utf8) {
            auto const byte = static_cast<unsigned char>(text.front());
            shown += isControl(byte) ? '?' : text.front();
            text.remove_prefix(1);
            continue;
        }
        // A broken sequence has no point and gives one "?" for the length reported. That length
        // must be at least one for the loop to end.
        console::Utf8Character const character = console::firstUtf8Character(text);
        if (character.point && !isControl(*character.point))
            shown += text.substr(0, character.length);
        else
            shown += '?';
        text.remove_prefix(character.length);
    }
    return shown;
}

std::string shownText(std::string_view text)
{
    return shownText(text, isUtf8Codeset(localeCodeset()));
}

void ShownOutput::write(std::string_view text)
{
    // A negative value means not looked up yet; the answer is kept for later pieces.
    if (utf8_ < 0)
        utf8_ = isUtf8Codeset(localeCodeset()) ? 1 : 0;
    // A message ends its own line: that line end is the writer's.
    bool const line = !text.empty() && text.back() == '\n';
    // "a\nb\n" goes out as "a?b\n", in a single write.
    shown_.write(shownText(line ? text.substr(0, text.size() - 1) : text, utf8_ == 1) + (line ? "\n" : ""));
}

}
