/*
 * Moves the shown date and keeps the highlight in step with it. Steps within a month repaint two
 * cells from the recorded position; a step that leaves the month, and the other commands, draw the
 * whole strip again. The day steps use the marked cell and the month lengths that the last drawing
 * left in the state, so a strip must have been drawn and settled before them.
 */
#include "calendar/navigation.h"

#include "calendar/draw_calendar.h"

namespace calendar {

using console::LineEnd;

namespace {

// Equals the attribute drawCalendar gives the shown day, so a moved highlight looks like a drawn
// one.
constexpr int shownDayAttribute = 15;

bool isToday(CalendarState const& state, int day)
{
    return state.shownYear == state.todayYear && state.shownMonth == state.todayMonth && day == state.todayDay;
}

void printMarkedCell(console::Screen& screen, CalendarState const& state, int attribute)
{
    screen.locate({state.markedRow, state.markedColumn + 1});
    screen.setColor(attribute);
    screen.printNumber(static_cast<float>(state.markedDay), LineEnd::Yes);
}

void settleMarkedCell(CalendarState& state)
{
    if (state.markedDay >= 10)
        --state.markedColumn;
    // Uses the start column because markedColumn may just have been lowered: a Saturday's 29 gives
    // 6, while 28 would give 5.
    state.shownWeekday = (state.markedStartColumn - 1) / 4 - 1;
}

}

void redrawStrip(console::Screen& screen, CalendarState& state, colours::ColorSlots const& colors)
{
    drawCalendar(screen, state, colors);
    settleMarkedCell(state);
}

void Navigation::nextDay()
{
    state.markedDay = state.shownDay;
    // The shown month is the strip's third, which is drawn in text(), so the old cell returns to
    // that colour.
    printMarkedCell(screen, state, isToday(state, state.markedDay) ? colors.today() : colors.text());
    ++state.markedDay;
    ++state.shownDay;
    ++state.shownWeekday;
    // From 9 to 10 the column also drops by one for the second digit: Monday's 9 becomes Tuesday's
    // 12, not 13.
    state.markedColumn += state.markedDay == 10 ? 3 : 4;
    // Must come before the month check: after a month that ends on a Saturday, the weekday has to
    // be 0 already when the redraw returns.
    if (state.markedColumn > 31) {
        state.markedColumn = 5;
        state.markedRow += 2;
        state.shownWeekday = 0;
    }
    if (state.markedColumn == 5 && state.markedDay >= 10)
        state.markedColumn = 4;
    if (state.markedDay > state.shownMonthLength) {
        if (state.shownMonth == 12) {
            ++state.shownYear;
            state.shownMonth = 1;
        } else {
            ++state.shownMonth;
        }
        state.shownDay = 1;
        state.markedDay = 1;
        // The 1st has one digit and the weekday has moved on already, so
        // nothing is settled after this drawing.
        drawCalendar(screen, state, colors);
        return;
    }
    printMarkedCell(screen, state, isToday(state, state.markedDay) ? colors.today() : shownDayAttribute);
}

void Navigation::backDay()
{
    state.markedDay = state.shownDay;
    printMarkedCell(screen, state, isToday(state, state.markedDay) ? colors.today() : colors.text());
    --state.markedDay;
    --state.shownDay;
    --state.shownWeekday;
    if (state.markedDay == 0) {
        if (state.shownMonth == 1) {
            state.shownMonth = 12;
            state.shownDay = 31;
            --state.shownYear;
        } else {
            --state.shownMonth;
            // The length was recorded when the strip was drawn, so it must be read before
            // drawCalendar replaces it.
            state.shownDay = state.previousMonthLength;
        }
        drawCalendar(screen, state, colors);
        // The last day of a month always has two digits.
        --state.markedColumn;
        if (state.shownWeekday == -1)
            state.shownWeekday = 6;
        return;
    }
    // The reverse of nextDay: from 10 to 9 the column gains one back, so Tuesday's 12 becomes
    // Monday's 9.
    state.markedColumn -= state.markedDay == 9 ? 3 : 4;
    if (state.markedColumn < 3) {
        state.markedColumn = 28;
        state.markedRow -= 2;
        state.shownWeekday = 6;
    }
    if (state.markedDay < 10 && state.markedColumn == 28)
        state.markedColumn = 29;
    printMarkedCell(screen, state, isToday(state, state.markedDay) ? colors.today() : shownDayAttribute);
}

void Navigation::monthUp()
{
    if (state.shownMonth == 1) {
        state.shownMonth = 12;
        --state.shownYear;
    } else {
        --state.shownMonth;
    }
    redrawStrip(screen, state, colors);
}

// A day lowered by the redraw stays lowered: 31 January becomes 28 February in a common year, and
// monthUp then leads to 28 January.
void Navigation::monthDown()
{
    if (state.shownMonth == 12) {
        state.shownMonth = 1;
        ++state.shownYear;
    } else {
        ++state.shownMonth;
    }
    redrawStrip(screen, state, colors);
}

void Navigation::yearBack()
{
    --state.shownYear;
    redrawStrip(screen, state, colors);
}

void Navigation::yearForward()
{
    ++state.shownYear;
    redrawStrip(screen, state, colors);
}

void Navigation::goToday()
{
    state.shownMonth = state.todayMonth;
    state.shownDay = state.todayDay;
    state.shownYear = state.todayYear;
    redrawStrip(screen, state, colors);
}

}
