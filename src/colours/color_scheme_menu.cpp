/*
 * Offers three fixed colour schemes on the prompt row and waits for a key that either saves one of
 * them at once or leaves the menu.
 */
#include "colours/color_scheme_menu.h"

#include <array>

#include "colours/color_file.h"
#include "console/prompt_row.h"

namespace colours {

namespace {

constexpr std::array<ColorSlots, 3> colorSchemes {{
    {{8, 7, 2, 3, 12}},
    {{7, 5, 4, 1, 10}},
    {{39, 7, 4, 5, 9}},
}};

}

SchemeChoice chooseColorScheme(console::Console& console)
{
    console::Screen& screen = console.screen;
    console::clearPromptRow(screen);
    screen.locate({2, 10});
    screen.printText("1 = COLOR SCHEME 1     2 = COLOR SCHEME 2     3 = COLOR SCHEME 3", console::LineEnd::Yes);
    for (;;) {
        console::Key const key = console.waitKey();
        if (key == console::keyEscape)
            return SchemeChoice::Cancelled;
        if (console::isKey(key, "123")) {
            // The digit is the index plus one: '3' - '1' is 2, the last scheme.
            saveColorSlots(console.files, colorSchemes[key[0] - '1']);
            return SchemeChoice::Chosen;
        }
    }
}

}
