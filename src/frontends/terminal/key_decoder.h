#pragma once
#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "console/keys.h"

namespace frontends::terminal {

// Turns the bytes a terminal sends into key texts. Letters, digits and other
// single bytes are their own key (CR and LF are Enter, DEL and BS are
// Backspace); the escape sequences of cursor, function and editing keys become
// 0 and the PC scan code; sequences of keys the PC keyboard lacks are dropped.
// A lone ESC is told from the start of a sequence by time: when no further
// byte follows within escapeWait, it is the ESC key.
class KeyDecoder {
public:
    static constexpr std::chrono::milliseconds escapeWait {25};

    void feed(unsigned char byte);
    // No byte has come for this long since the last one fed.
    void idle(std::chrono::milliseconds quiet);
    // True while the bytes fed so far may still become an escape sequence.
    bool waiting() const { return !sequence_.empty(); }
    // The oldest key decoded and not yet taken.
    std::optional<console::Key> take();

private:
    void feedSequence(unsigned char byte);
    void finishSequence();
    void releaseSequence();

    std::string sequence_;
    std::deque<console::Key> keys_;
};

}
