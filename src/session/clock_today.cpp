/*
 * Splits the clock's date text into the today fields and, when the date has changed, redraws what
 * shows it.
 */
#include "session/clock_today.h"

#include "calendar/navigation.h"
#include "session/main_screen.h"

namespace session {

namespace {

int digitsValue(std::string const& text, std::size_t from, std::size_t count)
{
    int value = 0;
    // For "12-23-2026", from 6 and count 4, value runs 2, 20, 202, 2026.
    for (std::size_t i = from; i < from + count; ++i)
        value = 10 * value + (text[i] - 48);
    return value;
}

}

void takeToday(calendar::CalendarState& state, std::string const& today)
{
    state.todayYearText = today.substr(6, 4);
    state.todayYear = digitsValue(today, 6, 4);
    state.todayMonth = digitsValue(today, 0, 2);
    state.todayDay = digitsValue(today, 3, 2);
}

void followClock(Session& session)
{
    calendar::CalendarState& calendar = session.state.calendar;
    std::string const today = session.io.clock.todayString();
    calendar::CalendarState clock;
    takeToday(clock, today);
    if (clock.todayYearText == calendar.todayYearText && clock.todayMonth == calendar.todayMonth
        && clock.todayDay == calendar.todayDay)
        return;
    // Today is set before the redraws, since both draw from the calendar state; on an unchanged
    // date the return above spares them.
    takeToday(calendar, today);
    calendar::redrawStrip(session.io.screen, calendar, session.state.colors);
    showTodayLine(session);
}

}
