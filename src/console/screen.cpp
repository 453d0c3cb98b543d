/*
 * Keeps the picture twice, as pixels and as a grid of text cells, and updates both when a
 * character is printed, the text scrolls or the screen is cleared. Printing passes through
 * placeCharacter, which draws at the cursor and asks newRow for a row when the last one is full;
 * newRow scrolls at the bottom. Boxes go to the pixels alone. Whatever alters pixels, cells or
 * palette must also raise the change count, by which a front end sees that there is something to
 * show.
 */
#include "console/screen.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "console/glyphs.h"
#include "console/number_text.h"

namespace console {

namespace {
// Pixel rows covered by text rows 1 ... 43.
constexpr int textHeight = Screen::rows * Screen::cellSize;

static_assert(std::endian::native == std::endian::little, "cell rows are stored as little-endian words");

// For each glyph row, the eight pixels as bytes of 0xFF (lit, leftmost first
// in memory) or 0x00, so a cell row is drawn in one masked store.
constexpr std::array<std::uint64_t, 256> pixelMasks = [] {
    // The highest bit is the leftmost pixel and goes to the lowest byte, which is first in memory:
    // for 0x81 the first and last bytes are 0xFF and the six between are 0.
    std::array<std::uint64_t, 256> masks {};
    for (int bits = 0; bits < 256; ++bits)
        for (int dx = 0; dx < 8; ++dx)
            if (bits & (0x80 >> dx))
                masks[bits] |= 0xFFull << (8 * dx);
    return masks;
}();
}

Screen::Screen() = default;

// Colour, palette and scroll count stay as they are.
void Screen::clear()
{
    std::fill(std::begin(pixels_), std::end(pixels_), 0);
    std::fill(std::begin(cells_), std::end(cells_), Cell {});
    cursor_ = {1, 1};
    ++changes_;
}

void Screen::locate(TextPos position)
{
    cursor_ = {std::clamp(position.row, 1, rows), std::clamp(position.column, 1, columns)};
}

void Screen::setColor(int attribute)
{
    // Only the low four bits count, so 17 selects attribute 1.
    attribute_ = static_cast<std::uint8_t>(attribute & 15);
}

void Screen::setPalette(int attribute, int displayColor)
{
    palette_[attribute & 15] = static_cast<std::uint8_t>(displayColor & 63);
    ++changes_;
}

void Screen::printText(std::string_view text, LineEnd lineEnd)
{
    // An item that does not fit in what is left of the row starts on the next
    // one, unless it starts in column 1 anyway.
    int const columnsLeft = columns - cursor_.column + 1;
    // From column 44 there are 37 columns left, so 38 characters move to the next row, while 37
    // stay.
    if (cursor_.column != 1 && static_cast<int>(text.size()) > columnsLeft)
        newRow();
    for (char character : text)
        placeCharacter(static_cast<unsigned char>(character));
    if (lineEnd == LineEnd::Yes)
        newRow();
}

void Screen::printNumber(float number, LineEnd lineEnd)
{
    printText(numberText(number), lineEnd);
}

// A cursor already in the column stays there. The column must not exceed 81, the furthest the
// cursor gets, or the padding would never reach it.
void Screen::printTab(int column)
{
    if (cursor_.column > column)
        newRow();
    while (cursor_.column < column)
        placeCharacter(' ');
}

int Screen::cursorColumn() const
{
    return cursor_.column > columns ? 1 : cursor_.column;
}

// The corners may come in any order, and setPixel drops what lies outside the grid.
void Screen::drawBox(PixelPos corner, PixelPos opposite, int attribute)
{
    auto const value = static_cast<std::uint8_t>(attribute & 15);
    int const left = std::min(corner.x, opposite.x);
    int const right = std::max(corner.x, opposite.x);
    int const top = std::min(corner.y, opposite.y);
    int const bottom = std::max(corner.y, opposite.y);
    for (int x = left; x <= right; ++x) {
        setPixel(x, top, value);
        setPixel(x, bottom, value);
    }
    for (int y = top; y <= bottom; ++y) {
        setPixel(left, y, value);
        setPixel(right, y, value);
    }
    ++changes_;
}

void Screen::restorePicture(Screen const& earlier)
{
    pixels_ = earlier.pixels_;
    cells_ = earlier.cells_;
    // Counts on from this screen's own total; taking over the earlier count could hide the change
    // from a front end that compares counts.
    ++changes_;
}

std::string Screen::rowText(int row) const
{
    std::string text;
    for (int column = 1; column <= columns; ++column)
        text += static_cast<char>(cell({row, column}).character);
    return text;
}

void Screen::placeCharacter(unsigned char character)
{
    // The new row is taken only when another character needs it, so filling column 80 of row 43
    // does not scroll yet.
    if (cursor_.column > columns)
        newRow();
    Glyph const& glyph = (*glyphs_)[character];
    // Repeats the attribute in all eight bytes; masked with the glyph row, lit pixels get the
    // attribute and the others 0, so the old cell content is fully replaced.
    std::uint64_t const attributeBytes = attribute_ * 0x0101010101010101ull;
    std::uint8_t* line = &pixels_[(cursor_.row - 1) * cellSize * width + (cursor_.column - 1) * cellSize];
    for (int dy = 0; dy < cellSize; ++dy, line += width) {
        std::uint64_t const row = pixelMasks[glyph[dy]] & attributeBytes;
        // memcpy writes the eight bytes without requiring the byte array to be aligned for a
        // 64-bit word.
        std::memcpy(line, &row, sizeof row);
    }
    cells_[(cursor_.row - 1) * columns + cursor_.column - 1] = {character, attribute_};
    ++cursor_.column;
    ++changes_;
}

void Screen::newRow()
{
    cursor_.column = 1;
    if (cursor_.row == rows)
        scroll();
    else
        ++cursor_.row;
}

// Rows 2 ... 43 move up into rows 1 ... 42 and row 43 becomes blank; the pixel
// rows below the text are not part of it.
void Screen::scroll()
{
    // The ranges overlap, which std::copy allows here because the destination begins before the
    // source.
    std::copy(pixels_.begin() + cellSize * width, pixels_.begin() + textHeight * width, pixels_.begin());
    std::fill(pixels_.begin() + (textHeight - cellSize) * width, pixels_.begin() + textHeight * width, 0);
    std::copy(cells_.begin() + columns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns, cells_.end(), Cell {});
    ++scrolls_;
    ++changes_;
}

// Does not raise the change count; drawBox does so once for the whole outline.
void Screen::setPixel(int x, int y, std::uint8_t attribute)
{
    if (x >= 0 && x < width && y >= 0 && y < height)
        pixels_[y * width + x] = attribute;
}

}
