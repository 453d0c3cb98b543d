#pragma once
#include <string>
#include <string_view>

namespace console {

class Screen;

// A key text: one character for a key with a character code (letters in the
// case typed, digits, blank, ESC = 27, Enter = 13, Backspace = 8), or two
// characters, code 0 and the PC scan code, for a key without one (cursor and
// function keys).
using Key = std::string;

inline Key const keyEscape {"\x1b"};
inline Key const keyEnter {"\r"};
inline Key const keyBackspace {"\b"};

// Scan codes of the keys that have no character code.
// clang-format off
enum class ScanCode : unsigned char {
    F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68,
    Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
    PageDown = 81, Insert = 82, Delete = 83, F11 = 133, F12 = 134
};
// clang-format on

inline Key extendedKey(ScanCode code)
{
    return Key {'\0', static_cast<char>(code)};
}

// True when the key is one of the characters of `keys`: isKey(key, "Nn") is N
// in either case. An extended key is never one of them.
inline bool isKey(Key const& key, std::string_view keys)
{
    return key.size() == 1 && key[0] != '\0' && keys.find(key[0]) != std::string_view::npos;
}

// Where keys come from. waitKey shows the screen as it stands, then blocks
// until a key is typed; keys typed ahead come back in the order typed. A key
// source whose input has ended (a headless script used up, a closed terminal)
// throws InputEnded instead of waiting for ever.
class KeySource {
public:
    virtual ~KeySource() = default;
    virtual Key waitKey(Screen const& shown) = 0;
    // waitKey while a line is typed at the screen's cursor: a front end that
    // can shows a cursor in that cell for as long as it waits.
    virtual Key waitTypedKey(Screen const& shown) { return waitKey(shown); }
};

struct InputEnded { };

}
