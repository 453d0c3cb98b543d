#include "frontends/terminal/mono_emphasis.h"

#include <algorithm>

#include "console/display_colors.h"

namespace frontends::terminal {

namespace {

using console::Screen;

// A bright colour has a channel at full strength (white, the light colours).
bool isBright(int displayColor)
{
    console::Rgb const rgb = console::displayRgb(displayColor);
    return rgb.red == 255 || rgb.green == 255 || rgb.blue == 255;
}

}

std::array<Emphasis, 16> monoEmphasis(Screen const& screen)
{
    std::array<int, 16> characters {};
    for (int row = 1; row <= Screen::rows; ++row)
        for (int column = 1; column <= Screen::columns; ++column)
            if (Screen::Cell const& cell = screen.cell({row, column}); cell.character != ' ')
                ++characters[cell.attribute & 15];
    int const mostCommon = *std::max_element(characters.begin(), characters.end());
    std::array<Emphasis, 16> emphasis {};
    for (int attribute = 0; attribute < 16; ++attribute) {
        if (characters[attribute] == 0 || 4 * characters[attribute] >= mostCommon)
            continue;
        emphasis[attribute] = isBright(screen.paletteEntry(attribute)) ? Emphasis::ReverseBold : Emphasis::Reverse;
    }
    return emphasis;
}

}
