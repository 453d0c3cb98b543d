#include "frontends/window/letterbox.h"

#include <algorithm>

namespace frontends::window {

Area letterbox(Size output)
{
    // Integer comparison of the two aspect ratios: wider than 4:3 leaves bars
    // left and right, taller leaves them above and below.
    bool const wide = output.width * 3 > output.height * 4;
    int const width = wide ? output.height * 4 / 3 : output.width;
    int const height = wide ? output.height : output.width * 3 / 4;
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

int fittingScale(Size usable)
{
    Size const one = windowSize(1);
    return std::clamp(std::min(usable.width / one.width, usable.height / one.height), 1, 16);
}

}
