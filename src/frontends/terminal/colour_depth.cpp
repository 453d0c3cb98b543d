/*
 * Picks a terminal's colour depth and finds the palette entry closest to a headless::Rgb. The
 * depth comes from a chain of thresholds, the entry from a full search over either the computed
 * entries 16 to 255 or the fixed ANSI table. Each function works from its arguments and constants
 * alone, so calls may come in any order.
 */
#include "frontends/terminal/colour_depth.h"

#include <array>
#include <limits>

namespace frontends::terminal {

namespace {

using headless::Rgb;

int distance(Rgb a, Rgb b)
{
    // The components promote to int before the subtraction, so a difference may be negative;
    // squaring removes the sign.
    auto square = [](int difference) { return difference * difference; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

constexpr std::array<int, 6> cubeLevels {0, 95, 135, 175, 215, 255};

Rgb paletteColour(int index)
{
    // The grey ramp rises in steps of 10, from 8 at index 232 to 238 at 255, and so holds neither
    // pure black nor pure white; those come from the cube.
    if (index >= 232) {
        auto const grey = static_cast<unsigned char>(8 + 10 * (index - 232));
        return {grey, grey, grey};
    }
    int const cube = index - 16;
    return {static_cast<unsigned char>(cubeLevels[cube / 36]), static_cast<unsigned char>(cubeLevels[cube / 6 % 6]),
        static_cast<unsigned char>(cubeLevels[cube % 6])};
}

constexpr std::array<Rgb, 16> ansiColours {{
    {0, 0, 0}, {170, 0, 0}, {0, 170, 0}, {170, 85, 0}, {0, 0, 170}, {170, 0, 170}, {0, 170, 170}, {170, 170, 170},
    {85, 85, 85}, {255, 85, 85}, {85, 255, 85}, {255, 255, 85}, {85, 85, 255}, {255, 85, 255}, {85, 255, 255},
    {255, 255, 255},
}};

}

ColourDepth chooseColourDepth(std::string_view colorterm, int terminfoColours, bool terminfoRgb)
{
    // The tests go from most colours to fewest, as a count of 256 would also pass the later ones.
    // COLORTERM must match exactly and outranks a low count: "24bit" with 8 colours is still
    // Direct.
    if (colorterm == "truecolor" || colorterm == "24bit" || terminfoRgb || terminfoColours >= 1 << 24)
        return ColourDepth::Direct;
    if (terminfoColours >= 256)
        return ColourDepth::Indexed256;
    if (terminfoColours >= 16)
        return ColourDepth::Indexed16;
    if (terminfoColours >= 8)
        return ColourDepth::Indexed8;
    return ColourDepth::None;
}

int nearestOf256(Rgb colour)
{
    int best = 16;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 16; index < 256; ++index) {
        int const d = distance(colour, paletteColour(index));
        // The strict comparison keeps the lowest index among equals, so a cube entry wins a tie
        // against a grey.
        if (d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    return best;
}

int nearestOf16(Rgb colour)
{
    int best = 0;
    for (int index = 1; index < 16; ++index)
        if (distance(colour, ansiColours[index]) < distance(colour, ansiColours[best]))
            best = index;
    return best;
}

}
