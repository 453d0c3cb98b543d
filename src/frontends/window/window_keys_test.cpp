#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include "frontends/window/window_keys.h"

namespace frontends::window {

namespace {

using console::Key;

TEST(WindowKeys, PressesOfKeysThatTypeNoTextBecomeKeyTexts)
{
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<Key> expected;
    };
    Case const cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, Key {"\x1b"}},
        {SDLK_RETURN, KMOD_NONE, Key {"\r"}},
        {SDLK_KP_ENTER, KMOD_NUM, Key {"\r"}},
        {SDLK_BACKSPACE, KMOD_NONE, Key {"\b"}},
        {SDLK_TAB, KMOD_NONE, Key {"\t"}},
        {SDLK_UP, KMOD_NONE, Key {"\0H", 2}},
        {SDLK_DOWN, KMOD_SHIFT, Key {"\0P", 2}},
        {SDLK_LEFT, KMOD_NONE, Key {"\0K", 2}},
        {SDLK_RIGHT, KMOD_CTRL, Key {"\0M", 2}},
        {SDLK_HOME, KMOD_NONE, Key {"\0G", 2}},
        {SDLK_END, KMOD_NONE, Key {"\0O", 2}},
        {SDLK_PAGEUP, KMOD_NONE, Key {"\0I", 2}},
        {SDLK_PAGEDOWN, KMOD_NONE, Key {"\0Q", 2}},
        {SDLK_INSERT, KMOD_NONE, Key {"\0R", 2}},
        {SDLK_DELETE, KMOD_NONE, Key {"\0S", 2}},
        {SDLK_F1, KMOD_NONE, Key {"\0;", 2}},
        {SDLK_F10, KMOD_NONE, Key {"\0D", 2}},
        {SDLK_F12, KMOD_NONE, Key {"\0\x86", 2}},
        // The keypad edits with Num Lock off; with it on its digits come as text.
        {SDLK_KP_8, KMOD_NONE, Key {"\0H", 2}},
        {SDLK_KP_3, KMOD_NONE, Key {"\0Q", 2}},
        {SDLK_KP_PERIOD, KMOD_NONE, Key {"\0S", 2}},
        {SDLK_KP_8, KMOD_NUM, std::nullopt},
        // Printable keys arrive as text input, keys the PC lacks not at all.
        {SDLK_a, KMOD_NONE, std::nullopt},
        {SDLK_SPACE, KMOD_NONE, std::nullopt},
        {SDLK_LSHIFT, KMOD_NONE, std::nullopt},
        {SDLK_F13, KMOD_NONE, std::nullopt},
    };
    for (Case const& c : cases)
        EXPECT_EQ(pressedKey(c.key, c.modifiers), c.expected) << SDL_GetKeyName(c.key) << " modifiers " << c.modifiers;
}

TEST(WindowKeys, OnlyAltWithEnterTogglesFullScreen)
{
    EXPECT_TRUE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(isFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_CTRL));
    EXPECT_FALSE(isFullScreenToggle(SDLK_F1, KMOD_ALT));
}

TEST(WindowKeys, TextInputGivesTheCodePage437ByteOfEachCharacter)
{
    struct Case {
        std::string_view text;
        std::vector<Key> expected;
    };
    Case const cases[] = {
        {"Ab 5~", {"A", "b", " ", "5", "~"}},
        {"", {}},
        // u with diaeresis, e acute, pound sign, beta, block, the one-byte keys
        // of their code page 437 bytes.
        {"\xc3\xbc\xc3\xa9\xc2\xa3\xc3\x9f\xe2\x96\x88", {"\x81", "\x82", "\x9c", "\xe1", "\xdb"}},
        // A euro sign and an em dash are not in the set: each is a "?".
        {"x\xe2\x82\xacy\xe2\x80\x94z", {"x", "?", "y", "?", "z"}},
        // Control characters, and the pictures that share their bytes (a smiley
        // on 1, a left arrow on ESC's 27, a house on 127), type nothing.
        {"a\x01\x1b\x7f\r\t\xe2\x98\xba\xe2\x86\x90\xe2\x8c\x82"
         "b",
            {"a", "b"}},
        // Malformed UTF-8: a stray continuation byte, a cut-off character, an
        // overlong "A"; then a code point past the set, a "?"; then an overlong
        // \u00e9, a surrogate and a code point past U+10FFFF, which are no
        // characters.
        {"a\x80"
         "b\xc3",
            {"a", "b"}},
        {"\xc1\x81\xe0\x81\x81"
         "c\xf0\x9f\x98\x80\xe0\x83\xa9\xed\xa0\x80\xf4\x90\x80\x80",
            {"c", "?"}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(typedKeys(c.text), c.expected) << testing::PrintToString(c.text);
}

}

}
