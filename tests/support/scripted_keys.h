#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"

namespace testing_support {

// Keys from a script. The script is written as headless key bytes ("N", "\r",
// "\x1b", "\0H" for cursor up, see keyScript); once it is used up, waitKey
// throws InputEnded, as the headless front end does.
class ScriptedKeys final : public console::KeySource {
public:
    explicit ScriptedKeys(std::vector<console::Key> keys) : keys_ {std::move(keys)} { }
    explicit ScriptedKeys(std::string_view bytes);

    console::Key waitKey(console::Screen const& shown) override;
    // The same wait, counted apart as a wait with a typing cursor.
    console::Key waitTypedKey(console::Screen const& shown) override;

    // Called with the screen at every wait, before a key is handed out.
    std::function<void(console::Screen const&)> onWait;
    std::size_t waits() const { return waits_; }
    std::size_t typedWaits() const { return typedWaits_; }

private:
    std::vector<console::Key> keys_;
    std::size_t next_ = 0;
    std::size_t waits_ = 0;
    std::size_t typedWaits_ = 0;
};

// Key texts of headless key bytes.
std::vector<console::Key> keyScript(std::string_view bytes);

}
