#include "session/start.h"

#include "appointments/appointment_file.h"
#include "calendar/navigation.h"
#include "colours/color_file.h"

namespace session {

namespace {

// The text a screen set-up leaves current.
constexpr int setUpAttribute = 15;

int digitsValue(std::string const& text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i)
        value = 10 * value + (text[i] - 48);
    return value;
}

void readToday(calendar::CalendarState& state, std::string const& today)
{
    state.todayYearText = today.substr(6, 4);
    state.shownYear = state.todayYear = digitsValue(today, 6, 4);
    state.shownMonth = state.todayMonth = digitsValue(today, 0, 2);
    state.shownDay = state.todayDay = digitsValue(today, 3, 2);
}

}

Step startProgram(Session& session)
{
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
    session.state = SessionState {};
    return startSequence(session);
}

}
