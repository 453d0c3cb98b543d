/*
 * Shows four pages in a fixed order, each held until a key is pressed. The pages are built from
 * fixed rows through the row printers, which colour each piece and end the row, so consecutive
 * calls fill consecutive rows. The first and address pages clear the screen before they draw, and
 * the closing line does so in the public function. No state is kept between pages apart from the
 * screen itself.
 */
#include "info/ordering_screens.h"

#include "console/keys.h"
#include "info/distribution_warning.h"
#include "info/page_text.h"

namespace info {

namespace {

// Printed from row 4, column 24: the first row is too long for what is left
// of row 4, so the page starts on row 5 and ends on row 26.
void showFirstPage(console::Console& console, colours::ColorSlots const& colors)
{
    console::Screen& screen = console.screen;
    screen.clear();
    screen.setColor(colors.text());
    // The first row has 77 characters, so it does not fit from column 24 and goes to row 5. The 22
    // rows printed below then take rows 5 to 26; a first row short enough to fit on row 4 would
    // shift the page up by one.
    screen.locate({4, 24});
    // Each plain row becomes a single piece in the default shade. Rows with emphasis are printed
    // by separate calls between the loops, so the order of the statements is the order on the
    // screen.
    for (std::string_view row : {
             "daywise is free software: it costs nothing to use, copy or pass on, and there",
             "is nothing to register. If you find it useful, support it by reporting the",
             "problems you meet, suggesting features, improving the code or the help text,",
             "and telling others. Every release can be had from the daywise project page.",
             "",
             "",
         })
        printRow(screen, colors, {{row}});
    printRow(screen, colors,
        {{"   The calendar is the first part of "}, {"daywise", Shade::Emphasis},
            {", a planned desk organiser for the"}});
    for (std::string_view row : {
             "text screen that keeps a whole working day in one place. Besides the calendar",
             "and the launcher it is meant to hold an address book, a notes page with a",
         })
        printRow(screen, colors, {{row}});
    // The emphasised phrase runs over a row end, so it is split: its first word closes this row
    // and the remaining words open the next, each marked as emphasis in its own call.
    printRow(screen, colors,
        {{"search, reminders that speak up when the time comes, and a printed "}, {"WEEK", Shade::Emphasis}});
    printRow(screen, colors,
        {{"AT A GLANCE", Shade::Emphasis}, {" sheet to pin up beside the desk. Each part is planned as a"}});
    for (std::string_view row : {
             "small program of its own that reads the same plain text files, so nothing",
             "typed into the calendar today is lost when the other parts arrive.",
             "   None of it is written yet, and the order in which the parts come depends",
             "on the people who use the calendar. If one of them would help you, say so on",
             "the issue tracker; if you would like to build one, patches are welcome there.",
             "Plans, progress and every release are announced in the same place, and the",
             "help page (press H on the calendar) tells how the calendar and the launcher",
             "work today.",
             "",
             "",
             "            SEE 'H' HELP FOR MORE INFO  -  PRESS ANY KEY TO CONTINUE",
         })
        printRow(screen, colors, {{row}});
    console.waitKey();
}

// Waits for O: the address is acknowledged, not skipped past by accident.
void showAddressPage(console::Console& console, colours::ColorSlots const& colors)
{
    console::Screen& screen = console.screen;
    screen.clear();
    printRowAt(screen, colors, {6, 24}, "GETTING AND SUPPORTING DAYWISE");
    // The heading left the cursor on row 7, so this keeps that row blank. The rows that follow are
    // printed at the cursor and take rows 8 to 12, which is why only the first needs a position.
    screen.locate({8, 1});
    printRow(screen, colors,
        {{"   The price of daywise is "}, {"NOTHING", Shade::Emphasis},
            {": free software, yours to keep and to share."}});
    for (std::string_view row : {
             "   Supporting it brings what paying never could: a problem you report is",
             "   fixed for everyone, a feature you ask for may be in the next release, and",
             "   a patch you send makes you one of its authors. New releases appear on the",
             "   project page, where every earlier one stays available as well.",
         })
        printRow(screen, colors, {{row}});
    printRowAt(screen, colors, {14, 9}, "Please use the address below, and the form it offers, for each report.");
    printRowAt(screen, colors, {17, 9}, "Send the version (daywise --version), the keys typed and what you saw.");
    printRowAt(screen, colors, {19, 28}, "THE DAYWISE ISSUE TRACKER", Shade::Emphasis);
    printRowAt(screen, colors, {20, 28}, "ON THE PROJECT PAGE WHERE", Shade::Emphasis);
    printRowAt(screen, colors, {21, 28}, "YOU GOT THIS COPY", Shade::Emphasis);
    printRowAt(screen, colors, {25, 22}, "Questions and ideas are welcome there as well.");
    printRowAt(screen, colors, {29, 30}, "PRESS 'O' FOR OK");
    printRowAt(screen, colors, {34, 23}, "daywise comes with no warranty of any kind.");
    // The page is drawn once, before the loop, so a key other than O or o changes nothing on the
    // screen and simply leads to the next wait. There is no other way out, Escape included.
    for (;;) {
        console::Key const key = console.waitKey();
        if (console::isKey(key, "Oo"))
            return;
    }
}

}

// Needs at least four keys: one for each of the first two pages, an O for the third and one for
// the closing line.
void showOrderingScreens(console::Console& console, colours::ColorSlots const& colors)
{
    showFirstPage(console, colors);
    showDistributionWarning(console, colors);
    showAddressPage(console, colors);
    // Without this the closing line would appear in the middle of the address page, as it prints
    // just one row.
    console.screen.clear();
    printRowAt(console.screen, colors, {15, 28}, "THANK YOU FOR USING DAYWISE");
    // Holds the closing line on the screen; otherwise the caller could draw over it at once.
    console.waitKey();
}

}
