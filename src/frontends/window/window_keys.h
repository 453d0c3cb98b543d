#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>

#include "console/keys.h"

namespace frontends::window {

// The key text of a key press that types no text: ESC, Enter, Backspace and
// Tab as their one character; cursor, function and editing keys (the keypad's
// too while Num Lock is off) as 0 and the PC scan code. nullopt for a key
// whose character comes as text input, and for keys the PC keyboard lacks.
std::optional<console::Key> pressedKey(SDL_Keycode key, Uint16 modifiers);

// Alt+Enter switches between the window and full screen; the program never
// sees it as a key.
bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// The keys of a piece of text input (UTF-8): one for each character that code
// page 437 holds, its byte there ("\xc3\xbc", u with diaeresis, gives "\x81").
// Characters the set lacks, control characters and malformed bytes give none.
std::vector<console::Key> typedKeys(std::string_view text);

}
