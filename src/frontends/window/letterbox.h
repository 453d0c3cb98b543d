#pragma once

namespace frontends::window {

// A size in window pixels.
struct Size {
    int width;
    int height;
    bool operator==(Size const&) const = default;
};

// Where the picture goes in the window, in window pixels from the top left.
struct Area {
    int x;
    int y;
    int width;
    int height;
    bool operator==(Area const&) const = default;
};

// The 640 x 350 picture shows at the 4:3 shape of the screens it copies: each
// picture pixel is 480/350 as tall as it is wide. At scale N the window is
// 640N x 480N.
constexpr Size windowSize(int scale)
{
    return {640 * scale, 480 * scale};
}

// The largest 4:3 area that fits the output, centred, with black bars on the
// two sides that are left over. A 4:3 area narrower than the picture would
// lose pixel columns (an O would read as a D): an output that holds the
// picture's 640 x 350 pixels shows it at its own width instead, as tall as
// the 4:3 shape allows up to the output's height, so no column or row is
// dropped.
Area letterbox(Size output);

// Whether the area shows the picture smaller than its 640 x 350 pixels, so
// that each window pixel blends the picture pixels it covers (nearest-pixel
// sampling would drop columns and rows, and with them strokes of letters).
bool isBelowOneToOne(Area area);

// The largest scale 1 ... 16 whose window fits the usable part of a display;
// 1 when not even that fits.
int fittingScale(Size usable);

}
