#pragma once
#include <memory>

#include "console/screen.h"

namespace console {

// Blanks row 2 from column 2 to column 78, where menu bars and the prompts of
// the main screen stand; the box around the row is not touched.
inline void clearPromptRow(Screen& screen)
{
    screen.locate({2, 2});
    screen.printText(std::string(77, ' '), LineEnd::Yes);
}

// Asks one question on the prompt row: `ask` prompts at the cursor and gives
// the answer. A reply running past the row's end, a "Redo from start" and the
// question asked again below it write over the rows around the prompt row, or
// scroll them away; once the answer is taken the screen shows again what it
// showed before the question, ready for what comes next on the prompt row.
template<typename Ask>
auto askOnPromptRow(Screen& screen, Ask ask)
{
    auto const before = std::make_unique<Screen>(screen);
    auto answer = ask();
    screen.restorePicture(*before);
    return answer;
}

}
