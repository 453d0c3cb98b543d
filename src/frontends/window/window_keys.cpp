/*
 * Turns SDL key presses and typed text into the key texts the program reads. A press is looked up
 * by key code and yields a key only if it types no text; everything else comes back as nullopt,
 * because its character arrives separately as text input. Text is cut into UTF-8 characters, and
 * each is mapped to one code page 437 byte or dropped. Nothing here keeps state between calls.
 */
#include "frontends/window/window_keys.h"

#include "console/cp437.h"
#include "console/utf8.h"

namespace frontends::window {

namespace {

using console::ScanCode;

std::optional<ScanCode> editingKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_UP: return ScanCode::Up;
    case SDLK_DOWN: return ScanCode::Down;
    case SDLK_LEFT: return ScanCode::Left;
    case SDLK_RIGHT: return ScanCode::Right;
    case SDLK_HOME: return ScanCode::Home;
    case SDLK_END: return ScanCode::End;
    case SDLK_PAGEUP: return ScanCode::PageUp;
    case SDLK_PAGEDOWN: return ScanCode::PageDown;
    case SDLK_INSERT: return ScanCode::Insert;
    case SDLK_DELETE: return ScanCode::Delete;
    case SDLK_F1: return ScanCode::F1;
    case SDLK_F2: return ScanCode::F2;
    case SDLK_F3: return ScanCode::F3;
    case SDLK_F4: return ScanCode::F4;
    case SDLK_F5: return ScanCode::F5;
    case SDLK_F6: return ScanCode::F6;
    case SDLK_F7: return ScanCode::F7;
    case SDLK_F8: return ScanCode::F8;
    case SDLK_F9: return ScanCode::F9;
    case SDLK_F10: return ScanCode::F10;
    case SDLK_F11: return ScanCode::F11;
    case SDLK_F12: return ScanCode::F12;
    default: return std::nullopt;
    }
}

// With Num Lock on the keypad types digits and a point, which come as text.
std::optional<ScanCode> keypadEditingKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_KP_8: return ScanCode::Up;
    case SDLK_KP_2: return ScanCode::Down;
    case SDLK_KP_4: return ScanCode::Left;
    case SDLK_KP_6: return ScanCode::Right;
    case SDLK_KP_7: return ScanCode::Home;
    case SDLK_KP_1: return ScanCode::End;
    case SDLK_KP_9: return ScanCode::PageUp;
    case SDLK_KP_3: return ScanCode::PageDown;
    case SDLK_KP_0: return ScanCode::Insert;
    case SDLK_KP_PERIOD: return ScanCode::Delete;
    default: return std::nullopt;
    }
}

// The byte a typed character stands for in the data files.
std::optional<char> typedByte(char32_t point)
{
    // The byte passes through unsigned char and keeps its bits in the cast: 0x81 may be a negative
    // char, but is still the byte "\x81" in a key.
    std::optional<unsigned char> const byte = console::cp437TypedByte(point);
    if (!byte)
        return std::nullopt;
    return static_cast<char>(*byte);
}

}

std::optional<console::Key> pressedKey(SDL_Keycode key, Uint16 modifiers)
{
    // Modifiers play no part in these keys, so Alt+Enter would come back as plain Enter here; a
    // caller that wants the toggle has to ask isFullScreenToggle first. Keypad Enter sits here
    // because it works whatever Num Lock says.
    switch (key) {
    case SDLK_ESCAPE: return console::keyEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return console::keyEnter;
    case SDLK_BACKSPACE: return console::keyBackspace;
    case SDLK_TAB: return console::Key {"\t"};
    default: break;
    }
    std::optional<ScanCode> code = editingKey(key);
    // With Num Lock on, SDLK_KP_8 must stay nullopt: its "8" also comes as text, and one press
    // would otherwise give both a digit and Up.
    if (!code && !(modifiers & KMOD_NUM))
        code = keypadEditingKey(key);
    if (!code)
        return std::nullopt;
    return console::extendedKey(*code);
}

bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers)
{
    // KMOD_ALT holds the bits of both Alt keys, so either one is enough, and further modifiers
    // such as Num Lock do not prevent the toggle.
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT);
}

std::vector<console::Key> typedKeys(std::string_view text)
{
    std::vector<console::Key> keys;
    while (!text.empty()) {
        console::Utf8Character const read = console::firstUtf8Character(text);
        // The bytes are dropped before the point is looked at, so a malformed sequence is skipped
        // and reading goes on behind it. The loop ends only because each read takes at least one
        // byte.
        text.remove_prefix(read.length);
        if (read.point)
            if (std::optional<char> const byte = typedByte(*read.point))
                keys.emplace_back(1, *byte);
    }
    return keys;
}

}
