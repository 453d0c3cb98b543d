#pragma once
#include <string>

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
enum class ScanCode : unsigned char {
    F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68,
    Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
    PageDown = 81, Insert = 82, Delete = 83, F11 = 133, F12 = 134,
};

inline Key extendedKey(ScanCode code)
{
    return Key {'\0', static_cast<char>(code)};
}

// Where keys come from. waitKey shows the screen as it stands, then blocks
// until a key is typed; keys typed ahead come back in the order typed. A key
// source whose input has ended (a headless script used up, a closed terminal)
// throws InputEnded instead of waiting for ever.
class KeySource {
public:
    virtual ~KeySource() = default;
    virtual Key waitKey(Screen const& shown) = 0;
};

struct InputEnded { };

}
