/*
 * Draws the main screen in two steps. showMainScreen puts up the parts that stay while the user
 * moves about: the menu bar, the today line and the heading. It leads to showShownDate, which
 * replaces only the date under the heading and the panel of appointments, and so can be repeated
 * alone after each move. showTodayLine is for a today that changes while the screen is up.
 */
#include "session/main_screen.h"

#include "appointments/day_panel.h"
#include "calendar/month_tables.h"
#include "console/menu_bar.h"
#include "console/number_text.h"

namespace session {

using console::LineEnd;

namespace {

constexpr std::string_view mainMenuText
    = "UP\\DOWN MONTH-  NEXT\\BACK ONE DAY-  GOTO-  SETUP-  HELP-  REGISTER-  ESC=QUIT";

// The longest today line: "Today is September 30 , 2026".
constexpr int todayLineWidth = 28;

void printTodayLine(console::Screen& screen, calendar::CalendarState const& calendar)
{
    screen.locate({5, 47});
    screen.printText("Today is ", LineEnd::No);
    screen.printText(calendar::monthName[calendar.todayMonth], LineEnd::No);
    // A day of one digit gets an extra blank, so the comma stands in the same column for the 3rd
    // as for the 30th.
    if (calendar.todayDay < 10)
        screen.printText(" ", LineEnd::No);
    screen.printNumber(static_cast<float>(calendar.todayDay), LineEnd::No);
    screen.printText(", ", LineEnd::No);
    screen.printText(calendar.todayYearText, LineEnd::Yes);
}

}

void drawMenuBarBox(console::Screen& screen, colours::ColorSlots const& colors)
{
    screen.drawBox({5, 7}, {625, 16}, colors.accent());
}

void showTodayLine(Session& session)
{
    console::Screen& screen = session.io.screen;
    screen.setColor(session.state.colors.text());
    screen.locate({5, 47});
    // The old line is blanked first, as a shorter one would leave its end behind: "January" after
    // "December" is one letter less. The blanks move the cursor, so printTodayLine places it
    // again.
    screen.printText(std::string(todayLineWidth, ' '), LineEnd::No);
    printTodayLine(screen, session.state.calendar);
}

int dateLineColumn(std::string_view monthName)
{
    // Half the name's length is taken from column 54, which keeps names centred: "June" starts
    // from 52, "December" from 50.
    return static_cast<int>(console::roundedWhole(54 - static_cast<float>(monthName.size()) / 2));
}

Step showMainScreen(Session& session)
{
    console::Screen& screen = session.io.screen;
    colours::ColorSlots const& colors = session.state.colors;
    drawMenuBarBox(screen, colors);
    // The numbers are the screen columns of the command letters. The text starts in column 2, so U
    // is at 2, D at 5 and N at 18; a change to the text moves them.
    console::printMenuBar(screen, {2, 2}, mainMenuText, {2, 5, 18, 23, 38, 45, 53, 60}, colors.text(), colors.accent());
    screen.setColor(colors.text());
    printTodayLine(screen, session.state.calendar);
    screen.locate({7, 46});
    screen.printText("Date of Appointments Shown:", LineEnd::Yes);
    return {Step::To::ShownDate};
}

Step showShownDate(Session& session)
{
    console::Screen& screen = session.io.screen;
    calendar::CalendarState const& calendar = session.state.calendar;
    screen.locate({9, 50});
    screen.setColor(session.state.colors.text());
    screen.printText(std::string(28, ' '), LineEnd::Yes);
    screen.locate({9, dateLineColumn(calendar.shownMonthName)});
    screen.printText(" ", LineEnd::No);
    screen.printText(calendar.shownMonthName, LineEnd::No);
    if (calendar.markedDay < 10)
        screen.printText(" ", LineEnd::No);
    screen.printNumber(static_cast<float>(calendar.shownDay), LineEnd::No);
    screen.printText(",", LineEnd::No);
    screen.printNumber(static_cast<float>(calendar.shownYear), LineEnd::No);

    appointments::clearPanel(screen);
    // Today goes along with the shown date, so the listing can tell how the two stand to each
    // other.
    appointments::PanelDate const date {{calendar.shownYear, calendar.shownMonth, calendar.shownDay},
        calendar.shownWeekday, {calendar.todayYear, calendar.todayMonth, calendar.todayDay}};
    appointments::PanelListing const listing
        = appointments::listDayAppointments(session.io, date, session.state.colors);
    session.state.panelLineCount = listing.lineCount;
    // A key pressed at the panel's continue prompt may be a command; it goes on to Dispatch, so
    // the user need not press it again.
    if (listing.key)
        return {Step::To::Dispatch, *listing.key};
    return {Step::To::KeyLoop};
}

}
