#include "frontends/terminal/key_decoder.h"

#include <cstdlib>
#include <string_view>

#include "console/cp437.h"
#include "console/utf8.h"

namespace frontends::terminal {

namespace {

using console::extendedKey;
using console::Key;
using console::ScanCode;

constexpr unsigned char escape = 0x1b;
// Longer than any key's sequence: what grows past it is not a key and is dropped.
constexpr std::size_t longestSequence = 16;

Key plainKey(unsigned char byte)
{
    if (byte == '\r' || byte == '\n')
        return console::keyEnter;
    if (byte == 127 || byte == '\b')
        return console::keyBackspace;
    return Key(1, static_cast<char>(byte));
}

// The key of a sequence ending in a letter (CSI or SS3 with that final byte).
std::optional<Key> letterKey(char final)
{
    switch (final) {
    case 'A': return extendedKey(ScanCode::Up);
    case 'B': return extendedKey(ScanCode::Down);
    case 'C': return extendedKey(ScanCode::Right);
    case 'D': return extendedKey(ScanCode::Left);
    case 'H': return extendedKey(ScanCode::Home);
    case 'F': return extendedKey(ScanCode::End);
    case 'P': return extendedKey(ScanCode::F1);
    case 'Q': return extendedKey(ScanCode::F2);
    case 'R': return extendedKey(ScanCode::F3);
    case 'S': return extendedKey(ScanCode::F4);
    default: return std::nullopt;
    }
}

// The key of "CSI number ~" (modifiers after a ";" do not change the key).
std::optional<Key> tildeKey(int number)
{
    switch (number) {
    case 1:
    case 7: return extendedKey(ScanCode::Home);
    case 2: return extendedKey(ScanCode::Insert);
    case 3: return extendedKey(ScanCode::Delete);
    case 4:
    case 8: return extendedKey(ScanCode::End);
    case 5: return extendedKey(ScanCode::PageUp);
    case 6: return extendedKey(ScanCode::PageDown);
    case 11: return extendedKey(ScanCode::F1);
    case 12: return extendedKey(ScanCode::F2);
    case 13: return extendedKey(ScanCode::F3);
    case 14: return extendedKey(ScanCode::F4);
    case 15: return extendedKey(ScanCode::F5);
    case 17: return extendedKey(ScanCode::F6);
    case 18: return extendedKey(ScanCode::F7);
    case 19: return extendedKey(ScanCode::F8);
    case 20: return extendedKey(ScanCode::F9);
    case 21: return extendedKey(ScanCode::F10);
    case 23: return extendedKey(ScanCode::F11);
    case 24: return extendedKey(ScanCode::F12);
    default: return std::nullopt;
    }
}

// The keypad in application mode sends SS3 and a letter for its keys.
std::optional<Key> keypadKey(char final)
{
    static constexpr std::string_view finals = "Mjkmnopqrstuvwxy";
    static constexpr std::string_view keys = "\r*+-./0123456789";
    std::size_t const at = finals.find(final);
    if (at == std::string_view::npos)
        return letterKey(final);
    return Key(1, keys[at]);
}

// The key of a whole sequence: ESC "[" parameters final, ESC "[[" letter (the
// Linux console's F1 ... F5) or ESC "O" final.
std::optional<Key> sequenceKey(std::string_view sequence)
{
    char const final = sequence.back();
    if (sequence[1] == 'O')
        return keypadKey(final);
    if (sequence.size() == 4 && sequence[2] == '[') {
        if (final < 'A' || final > 'E')
            return std::nullopt;
        return extendedKey(static_cast<ScanCode>(static_cast<int>(ScanCode::F1) + final - 'A'));
    }
    std::string_view const parameters = sequence.substr(2, sequence.size() - 3);
    if (final == '~')
        return tildeKey(std::atoi(std::string(parameters).c_str()));
    if (parameters.find_first_not_of("0123456789;") != std::string_view::npos)
        return std::nullopt;
    return letterKey(final);
}

// Whether the sequence, its last byte just added, is complete.
bool isComplete(std::string_view sequence)
{
    if (sequence[1] == 'O')
        return true;
    if (sequence == "\x1b[[")
        return false;
    unsigned char const last = static_cast<unsigned char>(sequence.back());
    return sequence.starts_with("\x1b[[") || (last >= 0x40 && last <= 0x7e);
}

}

void KeyDecoder::feed(unsigned char byte)
{
    if (!sequence_.empty()) {
        feedSequence(byte);
        return;
    }
    if (byte >= 0x80 || !character_.empty()) {
        feedCharacter(byte);
        return;
    }
    if (byte == escape)
        sequence_ += static_cast<char>(byte);
    else if (byte != 0)
        keys_.push_back(plainKey(byte));
}

void KeyDecoder::feedSequence(unsigned char byte)
{
    if (sequence_.size() == 1) {
        if (byte == '[' || byte == 'O')
            sequence_ += static_cast<char>(byte);
        else
            feedAfterEscape(byte);
        return;
    }
    if (byte < 0x20 || byte > 0x7e) {
        // Not part of any sequence: the broken sequence goes, the byte stays.
        sequence_.clear();
        feed(byte);
        return;
    }
    sequence_ += static_cast<char>(byte);
    if (isComplete(sequence_))
        finishSequence();
    else if (sequence_.size() > longestSequence)
        sequence_.clear();
}

// A byte that follows ESC at once and starts no sequence. ESC and a printable
// byte or a character is Alt and that key, which has no use: no key. ESC and
// a control byte (ESC typed twice, Alt and Enter) are both keys.
void KeyDecoder::feedAfterEscape(unsigned char byte)
{
    sequence_.clear();
    if (byte >= 0x80) {
        altCharacter_ = true;
        feedCharacter(byte);
    } else if (byte < 0x20 || byte > 0x7e) {
        keys_.push_back(console::keyEscape);
        feed(byte);
    }
}

void KeyDecoder::finishSequence()
{
    if (auto key = sequenceKey(sequence_))
        keys_.push_back(*key);
    sequence_.clear();
}

void KeyDecoder::feedCharacter(unsigned char byte)
{
    if (!characters_.isUtf8()) {
        // A character of the locale's set that code page 437 lacks is a "?",
        // as in UTF-8; one it holds goes by the same typing rule.
        std::optional<unsigned char> const character = characters_.byteFrom(byte);
        if (!altCharacter_ && character)
            takeCharacter(console::cp437CodePoint(*character));
        else if (!altCharacter_)
            keys_.push_back(Key(1, '?'));
        altCharacter_ = false;
        return;
    }
    character_ += static_cast<char>(byte);
    console::Utf8Character const read = console::firstUtf8Character(character_);
    if (read.cutShort)
        return;
    if (read.point && !altCharacter_)
        takeCharacter(*read.point);
    // A byte that broke a character off is not part of it: the broken
    // character goes, the byte stays.
    bool const brokenOff = read.length < character_.size();
    character_.clear();
    altCharacter_ = false;
    if (brokenOff)
        feed(byte);
}

// A character typed beyond ASCII: the key of its code page 437 byte, "?" for
// one the set lacks. The pictures of the control bytes give no key, since
// those bytes are the control and editing keys.
void KeyDecoder::takeCharacter(char32_t point)
{
    if (std::optional<unsigned char> const byte = console::cp437TypedByte(point))
        keys_.push_back(Key(1, static_cast<char>(*byte)));
}

void KeyDecoder::idle(std::chrono::milliseconds quiet)
{
    if (waiting() && quiet >= escapeWait)
        releaseSequence();
}

// A sequence cut short by time: ESC alone is the ESC key; ESC with "[" or "O"
// (Alt and that key) or with the start of a sequence gives no key.
void KeyDecoder::releaseSequence()
{
    if (sequence_.size() == 1)
        keys_.push_back(console::keyEscape);
    sequence_.clear();
}

std::optional<console::Key> KeyDecoder::take()
{
    if (keys_.empty())
        return std::nullopt;
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}
