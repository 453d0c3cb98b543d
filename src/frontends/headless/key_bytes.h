#pragma once
#include <optional>

#include "console/keys.h"

namespace frontends::headless {

// Turns the bytes of a headless key script into key texts: a byte other than 0
// is that character (LF counts as Enter, DEL as Backspace); 0 and the byte after
// it are an extended key.
class KeyBytes {
public:
    // The key the byte completes, or nullopt while an extended key waits for its scan code.
    std::optional<console::Key> feed(unsigned char byte);

private:
    bool extended_ = false;
};

}
