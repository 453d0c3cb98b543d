#pragma once
#include <cstdint>
#include <span>

#include "console/screen.h"

namespace frontends::window {

using ArgbFrame = std::span<std::uint32_t, console::Screen::width * console::Screen::height>;

// The picture in its display colours as it stands: one 0xAARRGGBB value a
// pixel, row by row from the top left, through the live palette.
void paintFrame(console::Screen const& screen, ArgbFrame frame);

}
