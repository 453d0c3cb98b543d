#include "console/display_colors.h"

namespace console {

Rgb displayRgb(int displayColor)
{
    // Each channel has a 2/3 bit (R G B, bits 2 1 0) and a 1/3 bit (r g b, bits 5 4 3).
    auto channel = [displayColor](int high, int low) {
        int const level = 2 * ((displayColor >> high) & 1) + ((displayColor >> low) & 1);
        return static_cast<unsigned char>(level * 0x55);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

}
