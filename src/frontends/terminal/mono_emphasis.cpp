#include "frontends/terminal/mono_emphasis.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/display_colors.h"

namespace frontends::terminal {

namespace {

using console::Rgb;
using console::Screen;

// A bright colour has a channel at full strength (white, the light colours).
bool isBright(Rgb rgb)
{
    return rgb.red == 255 || rgb.green == 255 || rgb.blue == 255;
}

// How bright a colour is, for ordering: first its strongest channel (so a
// light colour comes before light grey), then how light it looks, weighing
// green most and blue least (so white comes before light green).
std::pair<int, int> brightness(Rgb rgb)
{
    return {std::max({rgb.red, rgb.green, rgb.blue}), 299 * rgb.red + 587 * rgb.green + 114 * rgb.blue};
}

// The number of characters (blanks are none) in each attribute.
std::array<int, 16> charactersByAttribute(Screen const& screen)
{
    std::array<int, 16> characters {};
    for (int row = 1; row <= Screen::rows; ++row)
        for (int column = 1; column <= Screen::columns; ++column)
            if (Screen::Cell const& cell = screen.cell({row, column}); cell.character != ' ')
                ++characters[cell.attribute & 15];
    return characters;
}

}

std::array<Emphasis, 16> monoEmphasis(Screen const& screen)
{
    std::array<int, 16> const characters = charactersByAttribute(screen);
    int const mostCommon = *std::max_element(characters.begin(), characters.end());
    auto const isRare
        = [&](int attribute) { return characters[attribute] != 0 && 4 * characters[attribute] < mostCommon; };
    auto const colorOf = [&](int attribute) { return console::displayRgb(screen.paletteEntry(attribute)); };
    std::optional<Rgb> brightest;
    for (int attribute = 0; attribute < 16; ++attribute)
        if (isRare(attribute) && (!brightest || brightness(colorOf(attribute)) > brightness(*brightest)))
            brightest = colorOf(attribute);
    std::array<Emphasis, 16> emphasis {};
    for (int attribute = 0; attribute < 16; ++attribute) {
        if (!isRare(attribute))
            continue;
        Rgb const color = colorOf(attribute);
        if (color == brightest)
            emphasis[attribute] = Emphasis::Reverse;
        else
            emphasis[attribute] = isBright(color) ? Emphasis::Bold : Emphasis::Underline;
    }
    return emphasis;
}

}
