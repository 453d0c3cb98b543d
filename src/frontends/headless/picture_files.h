#pragma once
#include <string>

#include "console/screen.h"

namespace frontends::headless {

// Text rows 1 ... 43 of the screen, 80 characters each with LF line ends; a
// byte outside 32 ... 126 shows as "?".
std::string textRows(console::Screen const& screen);

// The text rows, an empty line, the attribute of each cell as 80 hex digits a
// row, then the palette and the cursor.
std::string dumpText(console::Screen const& screen);

// A binary PGM of the attributes: "P5\n640 350\n15\n" and a byte a pixel.
std::string pixelMap(console::Screen const& screen);

// Writes the picture in its display colours as a PNG file; false on failure.
bool writePng(console::Screen const& screen, std::string const& path);

}
