/*
 * Decodes a byte script into keys up front, then hands out one at each wait.
 */
#include "support/scripted_keys.h"

#include "frontends/headless/key_bytes.h"

namespace testing_support {

std::vector<console::Key> keyScript(std::string_view bytes)
{
    frontends::headless::KeyBytes decoder;
    std::vector<console::Key> keys;
    for (char byte : bytes)
        if (auto key = decoder.feed(static_cast<unsigned char>(byte)))
            keys.push_back(*key);
    return keys;
}

ScriptedKeys::ScriptedKeys(std::string_view bytes) : keys_ {keyScript(bytes)}
{
}

console::Key ScriptedKeys::waitKey(console::Screen const& shown)
{
    // Counting and the callback come before the end check, so the wait that throws counts too: two
    // keys used up make three waits.
    ++waits_;
    if (onWait)
        onWait(shown);
    if (next_ == keys_.size())
        throw console::InputEnded {};
    return keys_[next_++];
}

console::Key ScriptedKeys::waitTypedKey(console::Screen const& shown)
{
    ++typedWaits_;
    return waitKey(shown);
}

}
