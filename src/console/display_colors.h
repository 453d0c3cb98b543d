#pragma once

namespace console {

// Red, green and blue 0 ... 255 of a display colour.
struct Rgb {
    unsigned char red, green, blue;
    bool operator==(Rgb const&) const = default;
};

// The colour an EGA display colour 0 ... 63 shows: each channel has a 2/3 bit
// (R G B, bits 2 1 0) and a 1/3 bit (r g b, bits 5 4 3).
constexpr Rgb displayRgb(int displayColor)
{
    auto channel = [displayColor](int high, int low) {
        int const level = 2 * ((displayColor >> high) & 1) + ((displayColor >> low) & 1);
        return static_cast<unsigned char>(level * 0x55);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

}
