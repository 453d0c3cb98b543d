/*
 * Draws the launcher's boxes from fixed corner points. The prompt box has its own function, which
 * the frame calls too, so that drawing it alone hits the same place.
 */
#include "launcher/launcher_frame.h"

namespace launcher {

void drawPromptBox(console::Screen& screen, colours::ColorSlots const& colors)
{
    screen.drawBox({210, 205}, {390, 234}, colors.text());
}

void drawLauncherFrame(console::Screen& screen, colours::ColorSlots const& colors)
{
    screen.clear();
    screen.drawBox({190, 51}, {410, 211}, colors.accent());
    screen.drawBox({170, 35}, {430, 227}, colors.text());
    screen.drawBox({210, 29}, {390, 57}, colors.text());
    drawPromptBox(screen, colors);
    screen.drawBox({160, 76}, {200, 186}, colors.text());
    screen.drawBox({400, 76}, {440, 186}, colors.text());
    // Comes last because the caller prints the title at the cursor.
    screen.locate({6, 30});
}

}
