#pragma once

namespace frontends::headless {

// Red, green and blue 0 ... 255 of an EGA display colour (bits r g b R G B).
struct Rgb {
    unsigned char red, green, blue;
};
Rgb displayRgb(int displayColor);

}
