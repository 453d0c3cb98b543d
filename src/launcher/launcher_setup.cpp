#include "launcher/launcher_setup.h"

#include "console/keys.h"
#include "console/line_editor.h"
#include "console/prompt.h"
#include "launcher/launcher_frame.h"

namespace launcher {

namespace {

using console::LineEnd;

void printAt(console::Screen& screen, console::TextPos at, std::string_view text, LineEnd lineEnd = LineEnd::No)
{
    screen.locate(at);
    screen.printText(text, lineEnd);
}

// The erase prompt waits for the number of an entry; 0 leaves without a change.
// A key's number is its first character's code less that of "0".
SetupEnd eraseLaunchEntry(console::Console& console, colours::ColorSlots const& colors, LaunchList const& list)
{
    console::Screen& screen = console.screen;
    printAt(screen, {launcherPromptRow, 25}, std::string(28, ' '), LineEnd::Yes);
    drawPromptBox(screen, colors);
    printAt(screen, {launcherPromptRow, 28}, "PRESS NUMBER TO ERASE", LineEnd::Yes);
    for (;;) {
        console::Key const key = console.waitKey();
        int const number = static_cast<unsigned char>(key[0]) - '0';
        if (number == 0)
            return {SetupEnd::Way::ShowLauncher};
        if (number >= 1 && static_cast<std::size_t>(number) <= list.size()) {
            auto const chosen = static_cast<std::size_t>(number);
            return {SetupEnd::Way::ShowLauncher, removeLaunchEntry(console.files, chosen, list[chosen - 1]).keptCopy};
        }
    }
}

// Asks one question of the add screen at the cursor. What a rejected reply,
// "Redo from start" and the question asked again wrote goes again, and the
// question's row shows the prompt, "? " and the answer as it is stored, so
// the confirmation shows what Y keeps: in the cells its typing used, a long
// answer running on into the next row as it did while it was typed.
std::string askInPlace(console::Console& console, std::string_view prompt)
{
    console::Screen& screen = console.screen;
    console::TextPos const at = screen.cursor();
    std::string const answer
        = storableText(console::askLeavingScreenAsItWas(screen, [&] { return console::promptText(console, prompt); }));
    screen.locate(at);
    screen.printText(prompt, LineEnd::No);
    screen.printText("? ", LineEnd::No);
    console::echoText(screen, answer);
    screen.printText("", LineEnd::Yes);
    return answer;
}

// The questionnaire for a new last entry, then Y to keep it or N to drop it.
SetupEnd addLaunchEntry(console::Console& console, colours::ColorSlots const& colors)
{
    console::Screen& screen = console.screen;
    drawLauncherFrame(screen, colors);
    screen.printText("  ADD A PROGRAM", LineEnd::Yes);
    printAt(screen, {12, 28}, "ENTER THE SCREEN NAME");
    printAt(screen, {13, 28}, "   FOR NEW PROGRAM");
    LaunchEntry entry;
    screen.locate({14, 28});
    entry.screenName = askInPlace(console, "");
    screen.locate({15, 28});
    entry.drive = askInPlace(console, "DRIVE (C OR OTHER)");
    printAt(screen, {16, 28}, "DIRECTORY (\\EXAMPLE)");
    screen.locate({17, 28});
    entry.directory = askInPlace(console, "");
    printAt(screen, {18, 28}, "PROGRAM NAME?");
    printAt(screen, {19, 28}, "(.EXE, .COM OR .BAT)");
    screen.locate({20, 28});
    entry.programFile = askInPlace(console, "");
    printAt(screen, {launcherPromptRow, 24}, "IS THIS INFO CORRECT  (Y OR N)", LineEnd::Yes);
    for (;;) {
        console::Key const key = console.waitKey();
        if (console::isKey(key, "Yy"))
            return {SetupEnd::Way::ShowLauncher, appendLaunchEntry(console.files, entry).keptCopy};
        if (console::isKey(key, "Nn"))
            return {SetupEnd::Way::ShowLauncher};
    }
}

}

SetupEnd launcherSetup(console::Console& console, colours::ColorSlots const& colors, LaunchList const& list)
{
    printAt(console.screen, {launcherPromptRow, 25}, "A = ADD  E = ERASE  Q = QUIT", LineEnd::Yes);
    for (;;) {
        console::Key const key = console.waitKey();
        if (console::isKey(key, "Qq"))
            return {SetupEnd::Way::EndProgram};
        if (console::isKey(key, "Ee"))
            return eraseLaunchEntry(console, colors, list);
        // A full list takes no new entry.
        if (console::isKey(key, "Aa") && list.size() < maxLaunchEntries)
            return addLaunchEntry(console, colors);
    }
}

}
