#include "frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frontends::terminal {

namespace {

using console::extendedKey;
using console::Key;
using console::ScanCode;

CharacterSet const utf8 = CharacterSet::utf8();
CharacterSet const latin9 = CharacterSet::named("ISO-8859-15");

std::vector<Key> takeAll(KeyDecoder& decoder)
{
    std::vector<Key> keys;
    while (auto key = decoder.take())
        keys.push_back(*key);
    return keys;
}

// The keys the bytes give when they arrive together and nothing follows.
std::vector<Key> decode(std::string const& bytes, CharacterSet const& characters = utf8)
{
    KeyDecoder decoder {characters};
    for (char byte : bytes)
        decoder.feed(static_cast<unsigned char>(byte));
    decoder.idle(KeyDecoder::escapeWait);
    return takeAll(decoder);
}

}

TEST(KeyDecoder, TurnsTerminalBytesIntoKeyTexts)
{
    struct Case {
        std::string bytes;
        std::vector<Key> keys;
    };
    Key const up = extendedKey(ScanCode::Up);
    std::vector<Case> const cases {
        {"aZ5 ", {"a", "Z", "5", " "}},
        {"\r\n", {"\r", "\r"}},
        {"\x7f\b", {"\b", "\b"}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D",
            {up, extendedKey(ScanCode::Down), extendedKey(ScanCode::Right), extendedKey(ScanCode::Left)}},
        {"\x1bOA\x1bOH\x1bOF", {up, extendedKey(ScanCode::Home), extendedKey(ScanCode::End)}},
        {"\x1b[H\x1b[F\x1b[1~\x1b[4~",
            {extendedKey(ScanCode::Home), extendedKey(ScanCode::End), extendedKey(ScanCode::Home),
                extendedKey(ScanCode::End)}},
        {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
            {extendedKey(ScanCode::Insert), extendedKey(ScanCode::Delete), extendedKey(ScanCode::PageUp),
                extendedKey(ScanCode::PageDown)}},
        {"\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[24~",
            {extendedKey(ScanCode::F1), extendedKey(ScanCode::F4), extendedKey(ScanCode::F5),
                extendedKey(ScanCode::F10), extendedKey(ScanCode::F12)}},
        {"\x1b[[A\x1b[[E", {extendedKey(ScanCode::F1), extendedKey(ScanCode::F5)}},
        // Modifiers do not change the key.
        {"\x1b[1;5A\x1b[3;2~", {up, extendedKey(ScanCode::Delete)}},
        // The keypad in application mode.
        {"\x1bOM\x1bOq\x1bOk", {"\r", "1", "+"}},
        // Sequences of keys the PC keyboard lacks, and mouse reports, are dropped.
        {"a\x1b[Zb\x1b[<0;3;4Mc\x1b[99~d", {"a", "b", "c", "d"}},
        // Alt and a printable key (ESC and it at once) gives no key, not even
        // when the key starts a sequence and nothing follows.
        {"a\x1bx\x1bX\x1b"
         "5\x1b b",
            {"a", "b"}},
        {"a\x1b[", {"a"}},
        {"a\x1bO", {"a"}},
        // ESC typed twice is two ESC keys, also before Alt and a key; ESC and
        // a control byte are both keys.
        {"\x1b\x1b", {"\x1b", "\x1b"}},
        {"\x1b\x1bx", {"\x1b"}},
        {"\x1b\r\x1b\x7f", {"\x1b", "\r", "\x1b", "\b"}},
        // A broken sequence goes; the byte that broke it stays.
        {"\x1b[1\r", {"\r"}},
        // NUL is no key.
        {std::string("a") + '\0' + "x", {"a", "x"}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(decode(c.bytes), c.keys) << "bytes: " << ::testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, TurnsCharactersBeyondAsciiIntoTheirCodePage437Bytes)
{
    struct Case {
        std::string bytes;
        CharacterSet const& characters;
        std::vector<Key> keys;
    };
    std::vector<Case> const cases {
        // ü, é, ß, ░ and a no-break space in UTF-8.
        {"M\xc3\xbcller", utf8, {"M", "\x81", "l", "l", "e", "r"}},
        {"\xc3\xa9\xc3\x9f\xe2\x96\x91\xc2\xa0", utf8, {"\x82", "\xe1", "\xb0", "\xff"}},
        // €, the em dash and an emoji have no code page 437 byte: each is a
        // "?"; the smiley's byte is Ctrl-A, a control key.
        {"a\xe2\x82\xac\xe2\x80\x94\xf0\x9f\x98\x80\xe2\x98\xba"
         "b",
            utf8, {"a", "?", "?", "?", "b"}},
        // A broken character goes; the byte that broke it stays. Stray
        // continuation bytes and overlong forms are no characters.
        {"\xc3x\xe2\x96\x1b[A\xbf\xc0\xaf\xc3\xbc", utf8, {"x", extendedKey(ScanCode::Up), "\x81"}},
        // An overlong \u00e9, a surrogate and a code point past U+10FFFF.
        {"\xe0\x83\xa9\xed\xa0\x80\xf4\x90\x80\x80"
         "a",
            utf8, {"a"}},
        // Alt and ü gives no key; after ESC a broken character goes too, the byte that broke it stays.
        {"\x1b\xc3\xbc\xc3\xbc", utf8, {"\x81"}},
        {"\x1b\xc3x\xc3\xbc", utf8, {"x", "\x81"}},
        {"\x1b\xfc\xfc", latin9, {"\x81"}},
        // ISO 8859-15: ü and é have code page 437 bytes; € (0xA4) has none,
        // and § (0xA7) only as the picture of a control byte: each a "?".
        {"M\xfcller\xe9\xa4\xa7", latin9, {"M", "\x81", "l", "l", "e", "r", "\x82", "?", "?"}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(decode(c.bytes, c.characters), c.keys) << "bytes: " << ::testing::PrintToString(c.bytes);

    // A character cut between two reads is kept whole.
    KeyDecoder decoder {utf8};
    decoder.feed(0xe2);
    decoder.feed(0x94);
    EXPECT_EQ(decoder.take(), std::nullopt);
    decoder.feed(0x8c);
    EXPECT_EQ(decoder.take(), Key {"\xda"});
}

TEST(KeyDecoder, EscapeWaitsOnlyUntilTheSequenceCouldNoLongerFollow)
{
    KeyDecoder decoder {utf8};
    decoder.feed(0x1b);
    EXPECT_TRUE(decoder.waiting());
    decoder.idle(KeyDecoder::escapeWait - std::chrono::milliseconds {1});
    EXPECT_EQ(decoder.take(), std::nullopt) << "ESC is let go before the wait is over";
    decoder.idle(KeyDecoder::escapeWait);
    EXPECT_EQ(decoder.take(), Key {"\x1b"});
    EXPECT_FALSE(decoder.waiting());

    // ESC, then "[" after the wait: ESC and "[" are the keys; ESC and "x"
    // likewise.
    for (unsigned char byte : {'[', 'x'}) {
        decoder.feed(0x1b);
        decoder.idle(KeyDecoder::escapeWait);
        decoder.feed(byte);
        EXPECT_EQ(takeAll(decoder), (std::vector<Key> {"\x1b", Key(1, static_cast<char>(byte))}));
    }
}

TEST(KeyDecoder, KeepsKeysTypedAheadInOrderAcrossFeeds)
{
    KeyDecoder decoder {utf8};
    for (char byte : std::string {"N\x1b["})
        decoder.feed(static_cast<unsigned char>(byte));
    EXPECT_EQ(decoder.take(), Key {"N"});
    EXPECT_EQ(decoder.take(), std::nullopt) << "a sequence cut between two reads is kept";
    for (char byte : std::string {"Bg"})
        decoder.feed(static_cast<unsigned char>(byte));
    EXPECT_EQ(takeAll(decoder), (std::vector<Key> {extendedKey(ScanCode::Down), "g"}));
}

}
