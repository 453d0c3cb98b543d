/*
 * Draws the setup bar, then waits until a key maps to the step to go to next. Adding or erasing
 * finishes its work before the return to the main screen, while a newly chosen scheme goes through
 * Restart, because the start sequence is what loads the colours and applies the palette.
 */
#include "session/setup_menu.h"

#include "appointments/appointment_entry.h"
#include "appointments/appointment_erase.h"
#include "calendar/navigation.h"
#include "colours/color_scheme_menu.h"
#include "console/menu_bar.h"
#include "console/prompt_row.h"

namespace session {

namespace {

constexpr std::string_view setupMenuText = "  NEW APPOINTMENT-        ERASE-         COLORS-         ESC = END SETUP";

}

Step showSetupMenu(Session& session)
{
    console::Screen& screen = session.io.screen;
    colours::ColorSlots const& colors = session.state.colors;
    console::clearPromptRow(screen);
    // The text starts at column 3, so the highlighted letters lie at 3 plus their index: N 3+2=5,
    // E 3+26=29, C 3+41=44. Changing the spacing moves these columns.
    console::printMenuBar(screen, {2, 3}, setupMenuText, {5, 29, 44}, screen.color(), colors.accent());
    screen.setColor(colors.text());
    for (;;) {
        console::Key const key = session.io.waitKey();
        if (key == console::keyEscape)
            return {Step::To::MainScreen};
        if (console::isKey(key, "Nn")) {
            appointments::enterAppointment(session.io, session.state.calendar, colors);
            return {Step::To::MainScreen};
        }
        if (console::isKey(key, "Ee")) {
            appointments::eraseAppointments(session.io);
            // The erase gets only the console, so the strip is redrawn here from the calendar
            // state.
            calendar::redrawStrip(screen, session.state.calendar, colors);
            return {Step::To::MainScreen};
        }
        if (console::isKey(key, "Cc")) {
            if (colours::chooseColorScheme(session.io) == colours::SchemeChoice::Chosen)
                return {Step::To::Restart};
            return {Step::To::MainScreen};
        }
    }
}

}
