/*
 * Works out the typing underline's cell, pixels and blink state from the arguments alone, keeping
 * no state between calls.
 */
#include "frontends/window/typing_cursor.h"

#include <algorithm>

namespace frontends::window {

namespace {

using console::Screen;

}

TypingCursor typingCursor(Screen const& screen)
{
    console::TextPos cell = screen.cursor();
    // Column 81 of row 5 becomes row 6, column 1; on row 43 the minimum keeps the row at 43.
    if (cell.column > Screen::columns)
        cell = {std::min(cell.row + 1, Screen::rows), 1};
    return {cell, screen.color() & 15};
}

PixelArea underlineArea(console::TextPos cell)
{
    // Cells count from 1, so row * cellSize is the cell's bottom edge: row 2 gives 16 - 2 = 14.
    return {(cell.column - 1) * Screen::cellSize, cell.row * Screen::cellSize - underlineHeight, underlineWidth,
        underlineHeight};
}

bool underlineShown(std::chrono::milliseconds sinceWaitBegan)
{
    return sinceWaitBegan / blinkPhase % 2 == 0;
}

std::chrono::milliseconds untilBlink(std::chrono::milliseconds sinceWaitBegan)
{
    // At 1130 ms the remainder is 130, leaving 120; exactly on a switch it is a full 250, not 0.
    return blinkPhase - sinceWaitBegan % blinkPhase;
}

}
