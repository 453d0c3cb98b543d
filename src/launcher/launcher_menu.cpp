#include "launcher/launcher_menu.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/keys.h"
#include "launcher/launch_list.h"
#include "launcher/launcher_frame.h"
#include "launcher/launcher_setup.h"

namespace launcher {

namespace {

using console::LineEnd;

void drawLauncherMenu(console::Screen& screen, colours::ColorSlots const& colors, LaunchList const& list)
{
    screen.setColor(colors.text());
    drawLauncherFrame(screen, colors);
    screen.printText("PROGRAM LAUNCHER", LineEnd::Yes);
    screen.locate({launcherPromptRow, 34});
    screen.printText("S = SETUP", LineEnd::Yes);
    screen.locate({12, 30});
    screen.printText("0 ) ", LineEnd::No);
    screen.printText("DOS", LineEnd::Yes);
    for (std::size_t n = 1; n <= maxLaunchEntries; ++n) {
        screen.locate({12 + static_cast<int>(n), 29});
        screen.printNumber(static_cast<float>(n), LineEnd::No);
        screen.printText(") ", LineEnd::No);
        screen.printText(n <= list.size() ? list[n - 1].screenName : "", LineEnd::Yes);
    }
}

// What a command printed goes on the screen at the cursor, line by line.
void printCommandOutput(console::Screen& screen, std::string_view output)
{
    while (!output.empty()) {
        std::size_t const end = output.find('\n');
        std::string_view line = output.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        screen.printText(line, LineEnd::Yes);
        output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
    }
}

// Makes the entry's drive and then its directory current, both as data and
// never through a command interpreter; whatever either change answers is
// shown, and the program file is started all the same.
LauncherExit runLaunchEntry(console::Console& console, LaunchEntry const& entry)
{
    printCommandOutput(console.screen, console.programs.selectDrive(entry.drive));
    printCommandOutput(console.screen, console.programs.changeDirectory(entry.directory));
    return {LauncherExit::Way::RunProgram, entry.programFile};
}

// On a free row below the launcher's frame; copyName is the name the file
// was kept under.
void showKeptCopyNotice(console::Screen& screen, std::string_view copyName)
{
    screen.locate({32, 14});
    screen.printText("LAUNCH.DAT was not understood; kept as ", LineEnd::No);
    screen.printText(copyName, LineEnd::Yes);
}

std::optional<std::size_t> chosenEntry(console::Key const& key, LaunchList const& list)
{
    if (key.size() != 1 || key[0] < '1' || key[0] > '9')
        return std::nullopt;
    std::size_t const number = static_cast<std::size_t>(key[0] - '0');
    if (number > list.size())
        return std::nullopt;
    return number;
}

}

LauncherExit showLauncher(console::Console& console, colours::ColorSlots const& colors)
{
    std::string keptCopy;
    for (;;) {
        LoadedLaunchList const loaded = loadLaunchList(console.files);
        LaunchList const& list = loaded.list;
        drawLauncherMenu(console.screen, colors, list);
        // The setup's change kept the copy, or this load did.
        std::string const fromChange = std::exchange(keptCopy, {});
        std::string const& copyName = loaded.keptCopy.empty() ? fromChange : loaded.keptCopy;
        if (!copyName.empty())
            showKeptCopyNotice(console.screen, copyName);
        for (bool waiting = true; waiting;) {
            console::Key const key = console.waitKey();
            if (std::optional<std::size_t> const number = chosenEntry(key, list))
                return runLaunchEntry(console, list[*number - 1]);
            if (key == "0" || key == console::keyEscape) {
                console.screen.clear();
                return {LauncherExit::Way::ClearedEnd};
            }
            if (console::isKey(key, "Ss")) {
                SetupEnd const end = launcherSetup(console, colors, list);
                if (end.way == SetupEnd::Way::EndProgram)
                    return {LauncherExit::Way::ShownEnd};
                keptCopy = end.keptCopy;
                waiting = false;
            }
        }
    }
}

}
