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

TEST(WindowKeys, TextInputGivesAKeyForEachPrintableAsciiCharacter)
{
    EXPECT_EQ(typedKeys("Ab 5~"), (std::vector<Key> {"A", "b", " ", "5", "~"}));
    // An accented letter, a euro sign and a control character have no glyph.
    EXPECT_EQ(typedKeys("x\xc3\xa9y\xe2\x82\xac\x7fz"), (std::vector<Key> {"x", "y", "z"}));
    EXPECT_TRUE(typedKeys("").empty());
}

}

}
