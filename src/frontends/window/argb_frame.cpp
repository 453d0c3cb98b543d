/*
 * Turns a screen of colour attributes into 32-bit pixels, looking the palette up once for each
 * attribute before the pixel loop rather than once a pixel.
 */
#include "frontends/window/argb_frame.h"

#include <array>

#include "console/display_colors.h"

namespace frontends::window {

std::uint32_t argbOf(console::Screen const& screen, int attribute)
{
    console::Rgb const rgb = console::displayRgb(screen.paletteEntry(attribute));
    // The top byte is full alpha: red 170, green 85, blue 0 gives 0xffaa5500.
    return 0xff000000u | std::uint32_t {rgb.red} << 16 | std::uint32_t {rgb.green} << 8 | rgb.blue;
}

void paintFrame(console::Screen const& screen, ArgbFrame frame)
{
    std::array<std::uint32_t, 16> colours {};
    for (int attribute = 0; attribute < 16; ++attribute)
        colours[attribute] = argbOf(screen, attribute);
    std::size_t index = 0;
    // The mask keeps the table index within 0 to 15.
    for (int y = 0; y < console::Screen::height; ++y)
        for (int x = 0; x < console::Screen::width; ++x)
            frame[index++] = colours[screen.pixel({x, y}) & 15];
}

}
