#include "console/prompt.h"

#include <optional>
#include <vector>

#include "console/reply.h"

namespace console {

namespace {

bool isTypable(Key const& key)
{
    return key.size() == 1 && key[0] >= 32 && key[0] <= 126;
}

// Blanks the cell of the last echoed character and puts the cursor there. The
// cells are remembered as placed; a scroll since then moves them up a row.
void takeBack(Screen& screen, std::vector<TextPos>& placed, std::uint64_t scrollsAtStart)
{
    TextPos cell = placed.back();
    placed.pop_back();
    cell.row -= static_cast<int>(screen.scrollCount() - scrollsAtStart);
    if (cell.row < 1)
        return;
    screen.locate(cell);
    screen.printText(" ", LineEnd::No);
    screen.locate(cell);
}

template<typename Parse>
auto askUntilAccepted(Console& console, std::string_view prompt, Parse parse)
{
    for (;;) {
        console.screen.printText(prompt, LineEnd::No);
        console.screen.printText("? ", LineEnd::No);
        if (auto reply = parse(editLine(console)))
            return *reply;
        if (console.screen.cursor().column != 1)
            console.screen.printText("", LineEnd::Yes);
        console.screen.printText("Redo from start", LineEnd::Yes);
    }
}

}

std::string editLine(Console& console)
{
    Screen& screen = console.screen;
    std::string line;
    std::vector<TextPos> placed;
    std::uint64_t const scrollsAtStart = screen.scrollCount();
    for (;;) {
        Key const key = console.waitTypedKey();
        if (key == keyEnter) {
            screen.printText("", LineEnd::Yes);
            return line;
        }
        if (key == keyBackspace && !line.empty()) {
            line.pop_back();
            takeBack(screen, placed, scrollsAtStart);
        } else if (isTypable(key) && line.size() < longestReply) {
            if (screen.cursor().column > Screen::columns)
                screen.printText("", LineEnd::Yes);
            TextPos const at = screen.cursor();
            placed.push_back({at.row + static_cast<int>(screen.scrollCount() - scrollsAtStart), at.column});
            screen.printText(key, LineEnd::No);
            line += key;
        }
    }
}

std::string promptText(Console& console, std::string_view prompt)
{
    return askUntilAccepted(console, prompt, parseTextReply);
}

float promptNumber(Console& console, std::string_view prompt)
{
    return askUntilAccepted(console, prompt, parseNumberReply);
}

}
