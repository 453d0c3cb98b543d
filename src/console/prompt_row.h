#pragma once
#include <string>

#include "console/screen.h"

namespace console {

// Blanks row 2 from column 2 to column 78, where menu bars and the prompts of
// the main screen stand; the box around the row is not touched.
inline void clearPromptRow(Screen& screen)
{
    screen.locate({2, 2});
    screen.printText(std::string(77, ' '), LineEnd::Yes);
}

}
