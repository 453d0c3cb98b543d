#include "appointments/day_panel.h"

#include <string>

#include "appointments/listed_lines.h"

namespace appointments {

using console::LineEnd;

namespace {

constexpr int firstRow = 12;
constexpr int rowsPerPage = 30;
// Text stops at column 79, so a long line never wraps onto the strip.
constexpr std::size_t widestLine = 37;

}

void clearPanel(console::Screen& screen, int& panelLineCount)
{
    std::string const blanks(38, ' ');
    for (int row = 12; row <= 42; ++row) {
        screen.locate({row, 42});
        screen.printText(blanks, LineEnd::No);
    }
    panelLineCount = 0;
}

std::optional<console::Key> listDayAppointments(console::Console& console, PanelDate const& date,
    colours::ColorSlots const& colors, int& panelLineCount)
{
    console::Screen& screen = console.screen;
    auto source = console.files.readLines(appointmentFileName);
    ListedLines lines {*source, {date.shown, date.shownWeekday, date.today}};
    while (auto line = lines.next()) {
        screen.locate({firstRow + panelLineCount, 43});
        screen.printText(line->substr(0, widestLine), LineEnd::No);
        ++panelLineCount;
        if (panelLineCount < rowsPerPage)
            continue;
        screen.locate({42, 42});
        screen.setColor(colors.today());
        screen.printText("    PRESS  C  TO CONTINUE LISTINGS", LineEnd::No);
        screen.setColor(colors.text());
        console::Key const key = console.waitKey();
        if (key != "C" && key != "c")
            return key;
        clearPanel(screen, panelLineCount);
    }
    return std::nullopt;
}

}
