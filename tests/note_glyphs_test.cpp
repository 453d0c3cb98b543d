#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/glyphs.h"
#include "support/program_run.h"

using testing_support::ProgramRun;

namespace {

// The day panel shows a line's characters from column 43 of row 12 on.
constexpr int firstRow = 12;
constexpr int firstColumn = 43;

// True when the lit pixels of the cell are those of the glyph.
bool showsGlyph(console::Screen const& screen, console::TextPos cell, unsigned char byte)
{
    console::Glyph const& glyph = console::glyphFor(byte);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool const lit = screen.pixel({(cell.column - 1) * 8 + x, (cell.row - 1) * 8 + y}) != 0;
            if (lit != ((glyph[y] & (0x80 >> x)) != 0))
                return false;
        }
    return true;
}

bool lit(console::Screen const& screen, console::PixelPos at)
{
    return screen.pixel(at) != 0;
}

}

// 22 December 2026 is a Tuesday; the appointment falls on every weekday.
TEST(NoteGlyphs, TheDayPanelShowsEveryByteOfANoteAsItsGlyph)
{
    std::vector<std::string> lines {""};
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\n' || byte == '\r')
            continue;
        if (lines.back().size() == 32)
            lines.emplace_back();
        lines.back() += static_cast<char>(byte);
    }
    std::string file = "@12-05-19947\r\n";
    for (std::string const& line : lines)
        file += line + "\r\n";
    file += "\xDA\xC4\xC4\xBF\r\n\xB3  \xB3\r\n\xC0\xC4\xC4\xD9\r\n\r\n";
    ASSERT_NE(lines[2][0], '@');

    ProgramRun program;
    program.dir.write("DATEDATA.DAT", file);
    program.run("");
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            auto const byte = static_cast<unsigned char>(lines[row][column]);
            EXPECT_TRUE(showsGlyph(program.screen,
                {firstRow + static_cast<int>(row), firstColumn + static_cast<int>(column)}, byte))
                << "byte " << int(byte);
        }

    // The box of four by three cells is one closed line through the middle
    // of its edge cells.
    int const top = (firstRow + static_cast<int>(lines.size()) - 1) * 8 + 3;
    int const bottom = top + 2 * 8;
    int const left = (firstColumn - 1) * 8 + 3;
    int const right = left + 3 * 8;
    for (int x = left; x <= right + 1; ++x) {
        EXPECT_TRUE(lit(program.screen, {x, top}) && lit(program.screen, {x, top + 1})) << "top, x " << x;
        EXPECT_TRUE(lit(program.screen, {x, bottom}) && lit(program.screen, {x, bottom + 1})) << "bottom, x " << x;
    }
    for (int y = top; y <= bottom + 1; ++y) {
        EXPECT_TRUE(lit(program.screen, {left, y}) && lit(program.screen, {left + 1, y})) << "left, y " << y;
        EXPECT_TRUE(lit(program.screen, {right, y}) && lit(program.screen, {right + 1, y})) << "right, y " << y;
    }
    EXPECT_FALSE(lit(program.screen, {left + 8, top + 8})) << "inside";
}
