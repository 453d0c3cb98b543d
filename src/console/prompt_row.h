#pragma once
#include <memory>

#include "console/screen.h"

namespace console {

// The row of menu bars and of the main screen's prompts.
inline constexpr int promptRow = 2;

// Blanks row 2 from column 2 to column 78, where menu bars and the prompts of
// the main screen stand; the box around the row is not touched.
inline void clearPromptRow(Screen& screen)
{
    screen.locate({promptRow, 2});
    screen.printText(std::string(77, ' '), LineEnd::Yes);
}

// Asks one question on the prompt row: `ask` prompts at the cursor and gives
// the answer. A reply running past the row's end, a "Redo from start" and the
// question asked again below it write over the rows under the prompt row;
// once the answer is taken every row but the prompt row shows again what it
// showed before the question, and after a scroll the prompt row too.
template<typename Ask>
auto askOnPromptRow(Screen& screen, Ask ask)
{
    auto const before = std::make_unique<Screen>(screen);
    auto answer = ask();
    if (screen.scrollCount() != before->scrollCount()) {
        screen.restoreRows(*before, 1, Screen::rows);
    } else {
        screen.restoreRows(*before, 1, promptRow - 1);
        screen.restoreRows(*before, promptRow + 1, Screen::rows);
    }
    return answer;
}

}
