#pragma once
#include "console/console.h"

namespace console {

// What a line prompt works through: the display it echoes on and the keyboard.
// Made from a Console wherever a screen holds one.
struct Typing {
    Typing(Screen& screen, KeySource& keys) : screen {screen}, keys {keys} { }
    Typing(Console& console) : screen {console.screen}, keys {console.keys} { }

    // Waits for a key with a typing cursor shown at the screen's cursor.
    Key waitTypedKey() { return keys.waitTypedKey(screen); }

    Screen& screen;
    KeySource& keys;
};

}
