#include "session/dispatch.h"


#include "calendar/navigation.h"
#include "info/help_screen.h"
#include "info/ordering_screens.h"
#include "session/goto_month.h"

namespace session {

namespace {

Step navigate(Session& session, void (calendar::Navigation::*command)())
{
    calendar::Navigation navigation {session.io.screen, session.state.calendar, session.state.colors};
    (navigation.*command)();
    return {Step::To::ShownDate};
}

}

Step dispatchCommand(Session& session, console::Key const& key)
{
    using calendar::Navigation;
    if (console::isKey(key, "Gg"))
        return gotoMonth(session);
    if (key == console::keyEscape)
        return {Step::To::Launcher};
    if (console::isKey(key, "Tt"))
        return navigate(session, &Navigation::goToday);
    if (console::isKey(key, " Nn"))
        return navigate(session, &Navigation::nextDay);
    if (console::isKey(key, "PpBb"))
        return navigate(session, &Navigation::backDay);
    if (console::isKey(key, "Uu"))
        return navigate(session, &Navigation::monthUp);
    if (console::isKey(key, "Dd"))
        return navigate(session, &Navigation::monthDown);
    if (key == "5")
        return navigate(session, &Navigation::yearBack);
    if (key == "6")
        return navigate(session, &Navigation::yearForward);
    if (console::isKey(key, "Rr")) {
        info::showOrderingScreens(session.io, session.state.colors);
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
