/*
 * Turns one key into an action and the step that follows it. Keys that move the date go through
 * navigate and lead to ShownDate, where the driver lists the new day; other keys lead to a menu, a
 * restart or back to the key loop. The tests run from top to bottom and the first match returns.
 */
#include "session/dispatch.h"

#include "calendar/navigation.h"
#include "info/help_screen.h"
#include "info/ordering_screens.h"
#include "session/clock_today.h"
#include "session/goto_month.h"

namespace session {

namespace {

// The command `times` over, then the shown date and its panel once.
Step navigate(Session& session, void (calendar::Navigation::*command)(), int times = 1)
{
    // Navigation works on the session's own calendar state, so the date it reaches is still there
    // when the ShownDate step reads it.
    calendar::Navigation navigation {session.io.screen, session.state.calendar, session.state.colors};
    // A week is seven single day steps, so months and years turn over as they do for one day; the
    // panel is listed only for the last day.
    for (int i = 0; i < times; ++i)
        (navigation.*command)();
    return {Step::To::ShownDate};
}

bool isScanKey(console::Key const& key, console::ScanCode code)
{
    return key == console::extendedKey(code);
}

constexpr int daysInWeek = 7;

}

Step dispatchCommand(Session& session, console::Key const& key)
{
    using calendar::Navigation;
    using console::ScanCode;
    // This comes before any command so that T pressed after midnight goes to the new day, not to
    // yesterday.
    followClock(session);
    if (console::isKey(key, "Gg"))
        return gotoMonth(session);
    if (key == console::keyEscape)
        return {Step::To::Launcher};
    if (console::isKey(key, "Tt") || isScanKey(key, ScanCode::Home))
        return navigate(session, &Navigation::goToday);
    if (console::isKey(key, " Nn") || isScanKey(key, ScanCode::Right))
        return navigate(session, &Navigation::nextDay);
    if (console::isKey(key, "PpBb") || isScanKey(key, ScanCode::Left))
        return navigate(session, &Navigation::backDay);
    if (console::isKey(key, "Uu") || isScanKey(key, ScanCode::PageUp))
        return navigate(session, &Navigation::monthUp);
    if (console::isKey(key, "Dd") || isScanKey(key, ScanCode::PageDown))
        return navigate(session, &Navigation::monthDown);
    if (isScanKey(key, ScanCode::Down))
        return navigate(session, &Navigation::nextDay, daysInWeek);
    if (isScanKey(key, ScanCode::Up))
        return navigate(session, &Navigation::backDay, daysInWeek);
    if (console::isKey(key, "5"))
        return navigate(session, &Navigation::yearBack);
    if (console::isKey(key, "6"))
        return navigate(session, &Navigation::yearForward);
    if (console::isKey(key, "Rr")) {
        info::showOrderingScreens(session.io, session.state.colors);
        // The pages have replaced the main screen, so ShownDate alone would not do; a restart
        // leads back to it, with today as the shown date.
        return {Step::To::Restart};
    }
    if (console::isKey(key, "Hh")) {
        session.io.screen.clear();
        info::showHelpScreen(session.io, session.state.colors);
        return {Step::To::Restart};
    }
    if (console::isKey(key, "Ss"))
        return {Step::To::SetupMenu};
    return {Step::To::KeyLoop};
}

}
