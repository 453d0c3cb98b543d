#pragma once
#include "colours/color_slots.h"
#include "console/screen.h"

namespace launcher {

// The prompt line of the launcher: row 28, inside the fourth box.
inline constexpr int launcherPromptRow = 28;

// Draws the fourth box, around the prompt line, in the text colour.
void drawPromptBox(console::Screen& screen, colours::ColorSlots const& colors);

// Clears the screen and draws the launcher's six boxes: the menu box in the
// accent colour, then the outer frame, the title box, the prompt box and the
// two side boxes in the text colour. Leaves the cursor on the title, row 6,
// column 30.
void drawLauncherFrame(console::Screen& screen, colours::ColorSlots const& colors);

}
