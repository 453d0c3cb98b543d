#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/screen.h"
#include "frontends/terminal/cell_look.h"
#include "frontends/terminal/terminal_codes.h"

namespace frontends::terminal {

// Keeps a copy of what the terminal shows of the picture and works out the
// bytes that bring it up to date with a screen: only cells whose character or
// colours changed are sent (a palette change changes the colours of every
// cell in that attribute), with a cursor move where they are not adjacent and
// a colour change only where the colour differs from the last one sent.
// Without colours the characters in rare attributes stand out (see
// monoEmphasis).
class FramePainter {
public:
    explicit FramePainter(TerminalCodes const& codes) : codes_ {codes} { }

    // The bytes that make the terminal show the screen with its top-left cell
    // at the terminal's row and column (counted from 0).
    std::string paint(console::Screen const& screen, int top, int left);
    // The terminal's content, cursor and colour are unknown (cleared, resized,
    // given to another program): the next paint sends every cell.
    void forget();
    // The bytes that put the terminal's cursor on the cell of the picture.
    std::string placeCursor(console::TextPos cell);

private:
    void paintCell(std::string& bytes, CellLook const& look, int row, int column);
    void setColors(std::string& bytes, CellLook const& look);
    void setEmphasis(std::string& bytes, Emphasis emphasis);
    std::string colorCode(console::Rgb color, bool foreground) const;
    void appendCharacter(std::string& bytes, unsigned char character) const;

    TerminalCodes const& codes_;
    std::array<std::optional<CellLook>, console::Screen::rows * console::Screen::columns> shown_ {};
    std::optional<std::uint64_t> paintedChange_;
    // Where the terminal's cursor stands and the colours it writes in, when known.
    std::optional<std::pair<int, int>> cursor_;
    std::optional<console::Rgb> foreground_;
    std::optional<console::Rgb> background_;
    std::optional<Emphasis> emphasis_;
    int top_ = 0;
    int left_ = 0;
};

}
