#pragma once
#include <cstdint>
#include <span>

#include "console/screen.h"

namespace frontends::window {

using ArgbFrame = std::span<std::uint32_t, console::Screen::width * console::Screen::height>;

// The display colour an attribute shows in through the live palette, as
// 0xAARRGGBB.
std::uint32_t argbOf(console::Screen const& screen, int attribute);

// The picture in its display colours as it stands: one 0xAARRGGBB value a
// pixel, row by row from the top left, through the live palette.
void paintFrame(console::Screen const& screen, ArgbFrame frame);

}
