/*
 * Decides how many colours a terminal gets and maps 24-bit colours onto its palettes. Both
 * searches try each candidate and keep the one at the smallest squared distance: one works out
 * entries 16 to 255 from their index, the other reads a table of 16. No state is kept between
 * calls.
 */
#include "frontends/terminal/color_depth.h"

#include <array>
#include <limits>

namespace frontends::terminal {

namespace {

using console::Rgb;

// Needs no square root, since squares sort in the same order; the largest sum, 3 * 255 * 255 =
// 195075, fits an int.
int distance(Rgb a, Rgb b)
{
    auto square = [](int difference) { return difference * difference; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

constexpr std::array<int, 6> cubeLevels {0, 95, 135, 175, 215, 255};

// The index must be 16 to 255: a smaller one makes cube negative, which would index before
// cubeLevels.
Rgb paletteColor(int index)
{
    if (index >= 232) {
        auto const grey = static_cast<unsigned char>(8 + 10 * (index - 232));
        return {grey, grey, grey};
    }
    // The three base-6 digits are red, green and blue: index 130 gives 114, digits 3, 1, 0, so
    // 175, 95, 0.
    int const cube = index - 16;
    return {static_cast<unsigned char>(cubeLevels[cube / 36]), static_cast<unsigned char>(cubeLevels[cube / 6 % 6]),
        static_cast<unsigned char>(cubeLevels[cube % 6])};
}

constexpr std::array<Rgb, 16> ansiColors {{{0, 0, 0}, {170, 0, 0}, {0, 170, 0}, {170, 85, 0}, {0, 0, 170},
    {170, 0, 170}, {0, 170, 170}, {170, 170, 170}, {85, 85, 85}, {255, 85, 85}, {85, 255, 85}, {255, 255, 85},
    {85, 85, 255}, {255, 85, 255}, {85, 255, 255}, {255, 255, 255}}};

}

ColorDepth chooseColorDepth(std::string_view colorterm, int terminfoColors, bool terminfoRgb)
{
    if (colorterm == "truecolor" || colorterm == "24bit" || terminfoRgb || terminfoColors >= 1 << 24)
        return ColorDepth::Direct;
    if (terminfoColors >= 256)
        return ColorDepth::Indexed256;
    if (terminfoColors >= 16)
        return ColorDepth::Indexed16;
    if (terminfoColors >= 8)
        return ColorDepth::Indexed8;
    return ColorDepth::None;
}

int nearestOf256(Rgb color)
{
    int best = 16;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 16; index < 256; ++index) {
        int const d = distance(color, paletteColor(index));
        if (d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    return best;
}

int nearestOf16(Rgb color)
{
    int best = 0;
    // On a tie the lower index stays: 0, 0, 85 is equally far from black and blue and gives 0.
    for (int index = 1; index < 16; ++index)
        if (distance(color, ansiColors[index]) < distance(color, ansiColors[best]))
            best = index;
    return best;
}

}
