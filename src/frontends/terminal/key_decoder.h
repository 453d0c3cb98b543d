#pragma once
#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "console/keys.h"
#include "frontends/terminal/character_set.h"

namespace frontends::terminal {

// Turns the bytes a terminal sends into key texts. Letters, digits and other
// ASCII bytes are their own key (CR and LF are Enter, DEL and BS are
// Backspace); a character beyond ASCII in the terminal's character set is the
// key of its code page 437 byte 128 ... 255, or "?" when code page 437 lacks
// it (its bytes are never split into keys); the escape sequences of
// cursor, function and editing keys become 0 and the PC scan code; sequences
// of keys the PC keyboard lacks are dropped. A lone ESC is told from the start
// of a sequence by time: when no further byte follows within escapeWait, it is
// the ESC key. Alt and a printable key or a character (ESC and it within
// escapeWait) has no use and gives no key; ESC and a control byte (ESC typed
// twice) are both keys.
class KeyDecoder {
public:
    static constexpr std::chrono::milliseconds escapeWait {25};

    explicit KeyDecoder(CharacterSet const& characters) : characters_ {characters} { }

    void feed(unsigned char byte);
    // No byte has come for this long since the last one fed.
    void idle(std::chrono::milliseconds quiet);
    // True while the bytes fed so far may still become an escape sequence.
    bool waiting() const { return !sequence_.empty(); }
    // The oldest key decoded and not yet taken.
    std::optional<console::Key> take();

private:
    void feedSequence(unsigned char byte);
    void feedAfterEscape(unsigned char byte);
    void finishSequence();
    void releaseSequence();
    void feedCharacter(unsigned char byte);
    void takeCharacter(char32_t point);

    CharacterSet const& characters_;
    std::string sequence_;
    // The bytes of a UTF-8 character so far.
    std::string character_;
    // The character so far came with Alt: it gives no key.
    bool altCharacter_ = false;
    std::deque<console::Key> keys_;
};

}
