#pragma once
#include <array>

namespace colours {

// The five numbers every colour on the screen comes from.
struct ColorSlots {
    // Slots 1 ... 5 in order.
    std::array<int, 5> values {7, 5, 4, 1, 10};

    // Slot 1: display colour of attribute 0, the background.
    int background() const { return values[0]; }
    // Slot 2: attribute of frames and hot letters.
    int accent() const { return values[1]; }
    // Slot 3: attribute alternating with slot 4 in the strip, and of emphasis.
    int alternateText() const { return values[2]; }
    // Slot 4: attribute of ordinary text, and display colour of attribute 1.
    int text() const { return values[3]; }
    // Slot 5: attribute of today's date and of the panel's continue prompt.
    int today() const { return values[4]; }

    bool operator==(ColorSlots const&) const = default;
};

inline constexpr ColorSlots defaultColorSlots {};

}
