#pragma once
#include <chrono>

#include "console/screen.h"

namespace frontends::window {

// The cursor of a line being typed, as DOS shows it: an underline on the two
// bottom pixel rows of the cell the next character goes to, in the attribute
// it will be typed in, blinking from the moment the wait for a key begins.
struct TypingCursor {
    console::TextPos cell;
    int attribute;
    bool operator==(TypingCursor const&) const = default;
};

// The cursor for the screen as it stands: at the screen's cursor, or, while
// the cursor stands past the end of a row, at the start of the next (on the
// bottom row at its own start, where the next character lands once the rows
// have scrolled up).
TypingCursor typingCursor(console::Screen const& screen);

// The picture pixels the underline covers, from the top left.
struct PixelArea {
    int x;
    int y;
    int width;
    int height;
    bool operator==(PixelArea const&) const = default;
};
constexpr int underlineWidth = console::Screen::cellSize;
constexpr int underlineHeight = 2;
PixelArea underlineArea(console::TextPos cell);

// The underline is on for a phase, off for a phase, and so on.
constexpr std::chrono::milliseconds blinkPhase {250};
bool underlineShown(std::chrono::milliseconds sinceWaitBegan);
// How long the underline keeps its state.
std::chrono::milliseconds untilBlink(std::chrono::milliseconds sinceWaitBegan);

}
