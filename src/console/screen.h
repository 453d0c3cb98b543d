#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/glyphs.h"

namespace console {

// A text position: row 1 ... 43 from the top, column 1 ... 80 from the left.
struct TextPos {
    int row;
    int column;
    bool operator==(TextPos const&) const = default;
};

// A pixel position: x 0 ... 639 from the left, y 0 ... 349 from the top.
struct PixelPos {
    int x;
    int y;
};

enum class LineEnd { No, Yes };

// The one display: a 640 x 350 grid of attributes 0 ... 15 that is at the same
// time an 80 x 43 text grid of 8 x 8 cells (row r covers y = 8(r-1) ... 8r-1;
// rows 344 ... 349 lie below the text). Attributes show through a palette of 16
// display colours 0 ... 63 (EGA bits r g b R G B). Printing follows the
// console's rules exactly; the model does no I/O.
class Screen {
public:
    static constexpr int width = 640;
    static constexpr int height = 350;
    static constexpr int columns = 80;
    static constexpr int rows = 43;
    // A text cell is 8 x 8 pixels.
    static constexpr int cellSize = 8;
    static constexpr std::array<std::uint8_t, 16> defaultPalette {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62,
        63};

    // What was last printed into a text cell: a blank in attribute 0 for a
    // cell cleared or never printed.
    struct Cell {
        unsigned char character = ' ';
        std::uint8_t attribute = 0;
        bool operator==(Cell const&) const = default;
    };

    Screen();

    void clear();
    void locate(TextPos position);
    void setColor(int attribute);
    void setPalette(int attribute, int displayColor);
    void printText(std::string_view text, LineEnd lineEnd);
    void printNumber(float number, LineEnd lineEnd);
    void printTab(int column);
    // The cursor's column; 1 while the cursor stands past the end of a row.
    int cursorColumn() const;
    // The one-pixel outline of the rectangle with these corners, corner pixels
    // included, in the attribute; the inside is not touched.
    void drawBox(PixelPos corner, PixelPos opposite, int attribute);
    // Shows again the cells and pixels of `earlier`. The palette, the cursor,
    // the colour and the scroll count stay as they are; it counts as a change.
    void restorePicture(Screen const& earlier);

    std::uint8_t pixel(PixelPos position) const { return pixels_[position.y * width + position.x]; }
    Cell const& cell(TextPos position) const { return cells_[(position.row - 1) * columns + position.column - 1]; }
    int paletteEntry(int attribute) const { return palette_[attribute]; }
    // The cursor; its column is 81 while it stands past the end of a row.
    TextPos cursor() const { return cursor_; }
    int color() const { return attribute_; }
    // The characters of one text row, 80 of them.
    std::string rowText(int row) const;
    // Counts every change to pixels, cells or palette, so a front end can tell
    // whether there is anything new to show.
    std::uint64_t changeCount() const { return changes_; }
    // Counts the scrolls of rows 2 ... 43 so far.
    std::uint64_t scrollCount() const { return scrolls_; }

private:
    void placeCharacter(unsigned char character);
    void newRow();
    void scroll();
    void setPixel(int x, int y, std::uint8_t attribute);

    std::array<std::uint8_t, width * height> pixels_ {};
    std::array<Cell, columns * rows> cells_ {};
    std::array<std::uint8_t, 16> palette_ = defaultPalette;
    TextPos cursor_ {1, 1};
    std::uint8_t attribute_ = 15;
    std::uint64_t changes_ = 0;
    std::uint64_t scrolls_ = 0;
    // Looked up once: every character drawn takes its glyph from here.
    GlyphTable const* glyphs_ = &glyphTable();
};

}
