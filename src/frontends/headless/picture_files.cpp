/*
 * Renders a screen in four forms: plain text, a text dump, a map of attributes and a PNG. The
 * first three are built as strings for the caller to write, while writePng opens and writes its
 * file itself. The dump starts with the plain text rows, and only the PNG turns attributes into
 * colours through the palette.
 */
#include "frontends/headless/picture_files.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>

#include "console/display_colors.h"

namespace frontends::headless {

using console::Screen;

std::string textRows(Screen const& screen)
{
    std::string text;
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= Screen::columns; ++column) {
            unsigned char const character = screen.cell({row, column}).character;
            text += character >= 32 && character <= 126 ? static_cast<char>(character) : '?';
        }
        text += '\n';
    }
    return text;
}

std::string dumpText(Screen const& screen)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text = textRows(screen) + "\n";
    for (int row = 1; row <= Screen::rows; ++row) {
        // The mask keeps the index inside the 16 digits: an attribute of 18 would show as 2.
        for (int column = 1; column <= Screen::columns; ++column)
            text += hexDigits[screen.cell({row, column}).attribute & 15];
        text += '\n';
    }
    text += "palette";
    for (int attribute = 0; attribute < 16; ++attribute)
        text += " " + std::to_string(screen.paletteEntry(attribute));
    text += "\ncursor " + std::to_string(screen.cursor().row) + " " + std::to_string(screen.cursor().column) + "\n";
    return text;
}

std::string pixelMap(Screen const& screen)
{
    // The size is spelled out here, so it has to agree with Screen::width and Screen::height,
    // which set the number of bytes that follow.
    std::string map = "P5\n640 350\n15\n";
    map.reserve(map.size() + Screen::width * Screen::height);
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            map += static_cast<char>(screen.pixel({x, y}));
    return map;
}

bool writePng(Screen const& screen, std::string const& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file {std::fopen(path.c_str(), "wb"), std::fclose};
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also reached with png null, where png_destroy_write_struct has nothing to do.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp, so that a jump back out of libpng skips no destructor and the row is
    // still freed on return.
    std::vector<png_byte> row(Screen::width * 3);
    // libpng reports an error by jumping back to this point, where setjmp then returns nonzero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, Screen::width, Screen::height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < Screen::height; ++y) {
        for (int x = 0; x < Screen::width; ++x) {
            console::Rgb const rgb = console::displayRgb(screen.paletteEntry(screen.pixel({x, y})));
            row[x * 3] = rgb.red;
            row[x * 3 + 1] = rgb.green;
            row[x * 3 + 2] = rgb.blue;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The unique_ptr drops what fclose returns, so the buffered bytes are pushed out here, where a
    // failure can still be reported.
    return std::fflush(file.get()) == 0;
}

}
