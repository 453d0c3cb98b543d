/*
 * Turns a screen into the shortest run of terminal bytes it can work out from what was sent
 * before. paint compares each cell with the look remembered for it and hands the differing ones to
 * paintCell, which moves the cursor, sets colours or emphasis and adds the character. The
 * remembered cells, cursor and colours are updated while the bytes are built, so the caller must
 * send each returned string whole and in order, or call forget.
 */
#include "frontends/terminal/frame_painter.h"

namespace frontends::terminal {

namespace {

using console::Rgb;
using console::Screen;

}

// Empty optionals compare unequal to any value, so the next paint sends each cell, move and colour
// afresh. The origin stays, since paint compares it separately.
void FramePainter::forget()
{
    shown_.fill(std::nullopt);
    paintedChange_.reset();
    cursor_.reset();
    foreground_.reset();
    background_.reset();
    emphasis_.reset();
}

// Screen cells count from 1 and the terminal from 0, hence the - 1. The origin is that of the last
// paint, so after a move of the picture paint has to come first.
std::string FramePainter::placeCursor(console::TextPos cell)
{
    cursor_ = std::pair {top_ + cell.row - 1, left_ + cell.column - 1};
    return codes_.moveTo(cursor_->first, cursor_->second);
}

std::string FramePainter::paint(Screen const& screen, int top, int left)
{
    // At a new origin the remembered cells describe other places on the terminal, so nothing of
    // them can be reused.
    if (top != top_ || left != left_) {
        forget();
        top_ = top;
        left_ = left;
    }
    std::string bytes;
    // An unchanged count spares the walk over all cells; after forget the optional is empty and
    // never matches.
    if (paintedChange_ == screen.changeCount())
        return bytes;
    bool const mono = codes_.depth == ColorDepth::None;
    // Worked out once for the whole screen, because how rare an attribute is depends on all cells,
    // not on the one being painted.
    std::array<Emphasis, 16> const emphasis = mono ? monoEmphasis(screen) : std::array<Emphasis, 16> {};
    for (int row = 1; row <= Screen::rows; ++row)
        for (int column = 1; column <= Screen::columns; ++column) {
            CellLook look = cellLook(screen, {row, column});
            // Blanks are passed over, so a space after reversed text is not drawn as a reversed
            // block.
            if (mono && screen.cell({row, column}).character != ' ')
                look.emphasis = emphasis[screen.cell({row, column}).attribute & 15];
            std::optional<CellLook>& shown = shown_[(row - 1) * Screen::columns + column - 1];
            if (shown == look)
                continue;
            paintCell(bytes, look, top + row - 1, left + column - 1);
            // Recorded even where paintCell leaves out the bottom-right cell, so that cell is not
            // tried again until its look changes.
            shown = look;
        }
    paintedChange_ = screen.changeCount();
    return bytes;
}

void FramePainter::paintCell(std::string& bytes, CellLook const& look, int row, int column)
{
    bool const lastCell = row == top_ + Screen::rows - 1 && column == left_ + Screen::columns - 1;
    if (lastCell && codes_.lastCellScrolls)
        return;
    // An unknown cursor also differs from the pair, so a move is sent then too.
    if (cursor_ != std::pair {row, column})
        bytes += codes_.moveTo(row, column);
    setColors(bytes, look);
    appendCharacter(bytes, look.character);
    // After the picture's last column the terminal may wait to wrap: the
    // cursor's place is not known for sure.
    if (column == left_ + Screen::columns - 1)
        cursor_.reset();
    else
        cursor_ = std::pair {row, column + 1};
}

// Sends only the colour codes that the cell needs. A space shows no foreground, so a wrong one is
// left for the next visible character to correct.
void FramePainter::setColors(std::string& bytes, CellLook const& look)
{
    if (codes_.depth == ColorDepth::None) {
        setEmphasis(bytes, look.emphasis);
        return;
    }
    bool const blank = look.character == ' ';
    bool const foregroundWrong = !blank && foreground_ != look.foreground;
    bool const backgroundWrong = background_ != look.background;
    if (codes_.depth == ColorDepth::Indexed8) {
        // Bold is the only way to a bright foreground, and only a reset ends it.
        if (!foregroundWrong && !backgroundWrong)
            return;
        // The reset below drops both colours, so both are sent again. A blank keeps the foreground
        // already in force, which saves a change if the text goes on in that colour.
        Rgb const foreground = blank && foreground_ ? *foreground_ : look.foreground;
        int const index = nearestOf16(foreground);
        bytes += codes_.reset;
        // Light red is 9: bold plus colour 1. Backgrounds have no such help, so a bright one falls
        // to its dark partner, 15 to 7.
        if (index >= 8)
            bytes += codes_.bold;
        bytes += codes_.foreground(index % 8) + codes_.background(nearestOf16(look.background) % 8);
        foreground_ = foreground;
        background_ = look.background;
        return;
    }
    if (foregroundWrong) {
        bytes += colorCode(look.foreground, true);
        foreground_ = look.foreground;
    }
    if (backgroundWrong) {
        bytes += colorCode(look.background, false);
        background_ = look.background;
    }
}

void FramePainter::setEmphasis(std::string& bytes, Emphasis emphasis)
{
    if (emphasis_ == emphasis)
        return;
    // Emphasis codes add up on a terminal, so the old one is cleared first; for None the reset is
    // all that is needed.
    bytes += codes_.reset;
    switch (emphasis) {
    case Emphasis::Reverse: bytes += codes_.reverse; break;
    case Emphasis::Bold: bytes += codes_.bold; break;
    case Emphasis::Underline: bytes += codes_.underline; break;
    case Emphasis::None: break;
    }
    emphasis_ = emphasis;
}

std::string FramePainter::colorCode(Rgb color, bool foreground) const
{
    switch (codes_.depth) {
    case ColorDepth::Direct:
        return std::string(foreground ? "\x1b[38;2;" : "\x1b[48;2;") + std::to_string(color.red) + ";"
            + std::to_string(color.green) + ";" + std::to_string(color.blue) + "m";
    case ColorDepth::Indexed256: {
        int const index = nearestOf256(color);
        return foreground ? codes_.foreground(index) : codes_.background(index);
    }
    // Reached for Indexed16 only, since setColors deals with Indexed8 and None before it calls
    // this.
    default: {
        int const index = nearestOf16(color);
        return foreground ? codes_.foreground(index) : codes_.background(index);
    }
    }
}

// One character may take several bytes, such as three for ┌ in UTF-8, but it fills one cell, and
// paintCell moves the cursor on by one column.
void FramePainter::appendCharacter(std::string& bytes, unsigned char character) const
{
    std::string_view const shown = codes_.characters.bytesOf(character);
    if (shown.size() == 1)
        bytes += shown.front();
    else
        bytes += shown;
}

}
