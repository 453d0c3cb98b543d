/*
 * Draws the text of a day's appointments into the panel, one page at a time. Lines come from the
 * file through ListedLines, which passes on just those of the given day, and each takes the next
 * row. A full page waits for a key, which either starts a cleared page or goes back to the caller.
 */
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

void clearPanel(console::Screen& screen)
{
    std::string const blanks(38, ' ');
    // Row 42 lies below the last text row, 41, and is blanked too because the continue prompt is
    // written there.
    for (int row = 12; row <= 42; ++row) {
        screen.locate({row, 42});
        screen.printText(blanks, LineEnd::No);
    }
}

PanelListing listDayAppointments(console::Console& console, PanelDate const& date, colours::ColorSlots const& colors)
{
    console::Screen& screen = console.screen;
    auto source = console.files.readLines(appointmentFileName);
    ListedLines lines {*source, {date.shown, date.shownWeekday, date.today}};
    PanelListing listing;
    while (auto line = lines.next()) {
        screen.locate({firstRow + listing.lineCount, 43});
        screen.printText(line->substr(0, widestLine), LineEnd::No);
        ++listing.lineCount;
        // The prompt comes as soon as row 41 is filled, before the next line is read, so a day of
        // exactly 30 lines also asks.
        if (listing.lineCount < rowsPerPage)
            continue;
        screen.locate({42, 42});
        screen.setColor(colors.today());
        screen.printText("    PRESS  C  TO CONTINUE LISTINGS", LineEnd::No);
        // The text colour is set again before the wait, so both ways on leave it current.
        screen.setColor(colors.text());
        console::Key const key = console.waitKey();
        if (!console::isKey(key, "Cc")) {
            listing.key = key;
            return listing;
        }
        clearPanel(screen);
        listing.lineCount = 0;
    }
    return listing;
}

}
