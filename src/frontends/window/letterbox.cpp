/*
 * Places the picture inside an output and picks a starting scale for a display, all in
 * whole-number arithmetic that rounds down.
 */
#include "frontends/window/letterbox.h"

#include <algorithm>

namespace frontends::window {

namespace {

constexpr Size picture {640, 350};

Area centred(Size output, int width, int height)
{
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

}

Area letterbox(Size output)
{
    // Integer comparison of the two aspect ratios: wider than 4:3 leaves bars
    // left and right, taller leaves them above and below.
    bool const wide = output.width * 3 > output.height * 4;
    int const width = wide ? output.height * 4 / 3 : output.width;
    int const height = wide ? output.height : output.width * 3 / 4;
    // At 900 x 400 the 4:3 width is 533, under 640, so the area becomes 640 x 400 at x = 130.
    if (width < picture.width && output.width >= picture.width && output.height >= picture.height)
        return centred(output, picture.width, std::min(output.height, windowSize(1).height));
    return centred(output, width, height);
}

bool isBelowOneToOne(Area area)
{
    return area.width < picture.width || area.height < picture.height;
}

int fittingScale(Size usable)
{
    Size const one = windowSize(1);
    // The tighter direction decides: 1279 x 1440 gives min(1, 3) = 1. A display too small for one
    // window gives 0, which the clamp lifts to 1.
    return std::clamp(std::min(usable.width / one.width, usable.height / one.height), 1, 16);
}

}
