#pragma once
#include <initializer_list>
#include <string_view>

#include "colours/color_slots.h"
#include "console/screen.h"

namespace info {

// Ordinary text is in the text colour; emphasis is in the second text colour.
enum class Shade { Text, Emphasis };

struct Piece {
    std::string_view text;
    Shade shade = Shade::Text;
};

// Prints the pieces of one row at the cursor, each in its shade, then ends the
// row. The text colour is current afterwards.
inline void printRow(console::Screen& screen, colours::ColorSlots const& colors, std::initializer_list<Piece> pieces)
{
    for (Piece const& piece : pieces) {
        screen.setColor(piece.shade == Shade::Emphasis ? colors.alternateText() : colors.text());
        screen.printText(piece.text, console::LineEnd::No);
    }
    screen.printText("", console::LineEnd::Yes);
    screen.setColor(colors.text());
}

// Prints one row of ordinary text from a position.
inline void printRowAt(console::Screen& screen, colours::ColorSlots const& colors, console::TextPos at,
    std::string_view text, Shade shade = Shade::Text)
{
    screen.locate(at);
    printRow(screen, colors, {{text, shade}});
}

}
