#include "session/dispatch.h"


#include "calendar/navigation.h"
#include "info/help_screen.h"
#include "info/ordering_screens.h"
#include "session/goto_month.h"

namespace session {

namespace {

bool isOneOf(console::Key const& key, std::string_view keys)
{
    return key.size() == 1 && key[0] != '\0' && keys.find(key[0]) != std::string_view::npos;
}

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
    if (isOneOf(key, "Gg"))
        return gotoMonth(session);
    if (key == console::keyEscape)
        return {Step::To::Launcher};
    if (isOneOf(key, "Tt"))
        return navigate(session, &Navigation::goToday);
    if (isOneOf(key, " Nn"))
        return navigate(session, &Navigation::nextDay);
    if (isOneOf(key, "PpBb"))
        return navigate(session, &Navigation::backDay);
    if (isOneOf(key, "Uu"))
        return navigate(session, &Navigation::monthUp);
    if (isOneOf(key, "Dd"))
        return navigate(session, &Navigation::monthDown);
    if (key == "5")
        return navigate(session, &Navigation::yearBack);
    if (key == "6")
        return navigate(session, &Navigation::yearForward);
    if (isOneOf(key, "Rr")) {
        info::showOrderingScreens(session.io, session.state.colors);
        return {Step::To::Restart};
    }
    if (isOneOf(key, "Hh")) {
        session.io.screen.clear();
        info::showHelpScreen(session.io, session.state.colors);
        return {Step::To::Restart};
    }
    if (isOneOf(key, "Ss"))
        return {Step::To::SetupMenu};
    return {Step::To::KeyLoop};
}

}
