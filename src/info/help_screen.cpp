/*
 * Prints a fixed page of help text and holds it on the screen until a key arrives. The rows live
 * in a constant array, and the one public function sets the colour, places the heading and then
 * lets the line end after each row carry the cursor down to the next. Array order is therefore
 * screen order, and the empty strings are what keep the blank rows in place.
 */
#include "info/help_screen.h"

#include <array>
#include <string_view>

namespace info {

namespace {

// Rows 4 to 39, each printed from column 1 with a line end.
constexpr std::array<std::string_view, 36> helpRows {
    "",
    "   This calendar is the quick-view part of a larger organiser that is still",
    "  being planned. It shows today's appointments and to-do items at a glance,",
    "  and with the program launcher added it can be started from the boot script",
    "  and hand over to the programs you use every day.",
    "   Which further features would interest you: reminders, printing, a notes",
    "  page, sharing with other calendars? Say so on the project's issue tracker",
    "  (press R to see where to find it); what the users of the calendar ask for",
    "  decides what the organiser will hold and which part of it comes next.",
    "      Combining -To Do's- with weekly,  daily (weekends or weekdays), and",
    "   date specific events in a no think format, it's more than useful as is.",
    "",
    "Setup for Calander",
    "------------------",
    "   (Press S for setup or any other highlighted letter to choose)",
    "   'N'ew appointments gives you 5 choices...",
    "   'W'eekly is every monday or every tuesday, etc. until you remove it.",
    "    Week'D'ays shows up on each day that is a weekday.",
    "    Weeke'N'ds will show on Saturdays and Sundays.",
    "    'S' single days is for appointments on a particular date.",
    "    'E'ach day until done is a -to do- list. It shows up before all else",
    "     but only on each today's date (T the shortcut key to get to today)",
    "      until it gets done.",
    "",
    "Setup for Launcher",
    "------------------",
    "    I have included 2 entries to start with, if you do not have either of",
    "    these, simply erase them. To do this, to add others, or simply to choose",
    "    another directory for these to start up in, respond to the questions as",
    "    asked when choosing 'S' on the launcher screen. 9 is the maximum number",
    "    for the program launcher. Exiting to DOS can also be done quicky by",
    "    hitting ESC twice.",
    "",
    "",
    "",
    "        SEE 'R' REGISTER FOR MORE INFO  -  PRESS ANY KEY TO CONTINUE",
};

}

// Does not clear the screen itself, so whatever the caller left there stays visible around the
// text. The text colour remains current on return.
void showHelpScreen(console::Console& console, colours::ColorSlots const& colors)
{
    console::Screen& screen = console.screen;
    screen.setColor(colors.text());
    // Row 3 fixes where the whole page lands: the heading's line end moves to row 4, column 1, and
    // the 36 array rows then fill 4 to 39, as 4 + 36 - 1 = 39. Moving the heading moves the rest
    // with it.
    screen.locate({3, 28});
    screen.printText("HELP FOR DAYWISE1.EXE", console::LineEnd::Yes);
    for (std::string_view row : helpRows)
        screen.printText(row, console::LineEnd::Yes);
    // The key is dropped, so Escape or Enter ends the page just as a letter does.
    console.waitKey();
}

}
