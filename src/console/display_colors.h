#pragma once

namespace console {

// Red, green and blue 0 ... 255 of a display colour.
struct Rgb {
    unsigned char red, green, blue;
    bool operator==(Rgb const&) const = default;
};

// The colour an EGA display colour 0 ... 63 (bits r g b R G B) shows.
Rgb displayRgb(int displayColor);

}
