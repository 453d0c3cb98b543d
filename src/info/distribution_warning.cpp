/*
 * Shows one full page of fixed text about reporting problems and passing on copies, then holds it
 * until a key is pressed. The rows are printed one after another from a single starting position;
 * only the prompt at the bottom is placed separately.
 */
#include "info/distribution_warning.h"

#include "info/page_text.h"

namespace info {

void showDistributionWarning(console::Console& console, colours::ColorSlots const& colors)
{
    console::Screen& screen = console.screen;
    screen.clear();
    screen.locate({3, 1});
    printRow(screen, colors, {{"A WORD ON WHERE TO REPORT PROBLEMS AND ON PASSING COPIES OF", Shade::Emphasis}});
    printRow(screen, colors,
        {{"DAYWISE", Shade::Emphasis}, {" ON TO OTHERS: please read this page before you share it."}});
    // Plain rows go through one loop. Sentences run on from row to row and nothing here wraps
    // them, so a longer text means breaking the rows after it anew.
    for (std::string_view row : {"The only place to report problems with daywise, or to ask about it, is the",
             "project's issue tracker named on the next page. The project collects no",
             "money and has no postal address, agents or dealers. A notice, a letter or a",
             "web page that gives any other address for support, for registering or for",
             "payment does not come from the project: it is false, and whatever it asks", "for should not be sent.", "",
             "daywise may be copied and passed on to anyone, on any medium, free of charge."})
        printRow(screen, colors, {{row}});
    // An emphasized phrase splits its row into pieces, and the blanks between them belong to the
    // pieces' own texts.
    printRow(screen, colors,
        {{"Please pass it on "}, {"WHOLE AND UNCHANGED", Shade::Emphasis}, {", with these pages, so that"}});
    printRow(screen, colors, {{"whoever gets a copy also learns where the real project lives. A changed"}});
    printRow(screen, colors, {{"version is welcome too, as long as it says clearly that it is changed."}});
    printRow(screen, colors,
        {{"A copy that was "}, {"SOLD TO YOU AS SHAREWARE", Shade::Emphasis}, {" or as a trial version was"}});
    printRow(screen, colors, {{"sold against the wishes of the project: no payment unlocks anything."}});
    // This position is fixed and does not follow the text, so rows added above must end before it.
    screen.locate({22, 24});
    printRow(screen, colors, {{"DAYWISE IS FREE  -  PRESS ANY KEY TO CONTINUE", Shade::Emphasis}});
    // Which key is pressed makes no difference, and the page is still on the screen on return.
    console.waitKey();
}

}
