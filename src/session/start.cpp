/*
 * Prepares the screen, colours and calendar, then hands over to the main screen. Program start and
 * restart share one sequence, whose order matters: the colours are loaded before the palette and
 * the strip use them, and today is read before the strip is drawn.
 */
#include "session/start.h"

#include "appointments/appointment_file.h"
#include "calendar/navigation.h"
#include "colours/color_file.h"
#include "session/clock_today.h"

namespace session {

namespace {

// The text a screen set-up leaves current.
constexpr int setUpAttribute = 15;

// Today from the clock, and the shown date with it.
void readToday(calendar::CalendarState& state, std::string const& today)
{
    takeToday(state, today);
    state.shownYear = state.todayYear;
    state.shownMonth = state.todayMonth;
    state.shownDay = state.todayDay;
}

}

Step startProgram(Session& session)
{
    // A restart skips this and goes straight to the sequence.
    session.io.files.ensureFile(appointments::appointmentFileName);
    return startSequence(session);
}

Step startSequence(Session& session)
{
    console::Screen& screen = session.io.screen;
    calendar::CalendarState& calendar = session.state.calendar;
    screen.setColor(setUpAttribute);
    calendar.markedDay = 1;
    session.state.colors = colours::loadColorSlots(session.io.files);
    colours::applyPalette(screen, session.state.colors);
    screen.clear();
    readToday(calendar, session.io.clock.todayString());
    calendar::redrawStrip(screen, calendar, session.state.colors);
    return {Step::To::MainScreen};
}

Step restartProgram(Session& session)
{
    // Assigned in place, this also sets the panel row count to 0; the sequence then refills
    // colours and calendar.
    session.state = SessionState {};
    return startSequence(session);
}

}
