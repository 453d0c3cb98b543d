/*
 * Decodes key bytes one at a time, carrying only extended_ from one call to the next.
 */
#include "frontends/headless/key_bytes.h"

namespace frontends::headless {

std::optional<console::Key> KeyBytes::feed(unsigned char byte)
{
    // Tested first, so that a 0, 10 or 127 after a 0 stays a scan code.
    if (extended_) {
        extended_ = false;
        return console::Key {'\0', static_cast<char>(byte)};
    }
    if (byte == 0) {
        extended_ = true;
        return std::nullopt;
    }
    if (byte == '\n')
        return console::keyEnter;
    if (byte == 127)
        return console::keyBackspace;
    return console::Key(1, static_cast<char>(byte));
}

}
