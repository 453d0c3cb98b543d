#include "session/goto_month.h"

#include <cmath>

#include "calendar/navigation.h"
#include "console/menu_bar.h"
#include "console/number_text.h"
#include "console/prompt.h"
#include "console/prompt_row.h"
#include "session/main_screen.h"

namespace session {

namespace {

constexpr std::string_view alternateMenuText
    = "UP MONTH-   DOWN MONTH-   NEXT DAY-   BACK DAY-   GOTO-   SETUP-   ESC=QUIT";

// Years the strip can be drawn for: whole numbers that single precision holds exactly.
constexpr float largestYear = 9999999;

// Asks at `at` until the reply is acceptable; the prompt row is cleared before
// each question, and what the question wrote below it goes again.
template<typename Acceptable>
int askWhole(console::Console& io, console::TextPos at, std::string_view prompt, Acceptable acceptable)
{
    for (;;) {
        console::clearPromptRow(io.screen);
        io.screen.locate(at);
        float const reply
            = console::askLeavingScreenAsItWas(io.screen, [&] { return console::promptNumber(io, prompt); });
        if (console::isWhole(reply) && acceptable(reply))
            return static_cast<int>(reply);
    }
}

}

Step gotoMonth(Session& session)
{
    calendar::CalendarState& calendar = session.state.calendar;
    colours::ColorSlots const& colors = session.state.colors;
    console::Screen& screen = session.io.screen;
    int const rememberedYear = calendar.shownYear;

    int const month = askWhole(session.io, {2, 23}, "Number of Month to goto(0 = ESC)",
        [](float reply) { return reply >= 0 && reply <= 12; });
    if (month == 0)
        return {Step::To::MainScreen};
    int year = askWhole(session.io, {2, 34}, "Year", [](float reply) { return std::fabs(reply) <= largestYear; });
    if (year == 0)
        year = rememberedYear;

    drawMenuBarBox(screen, colors);
    console::printMenuBar(screen, {2, 3}, alternateMenuText, {3, 15, 29, 41, 53, 61}, colors.text(), colors.accent());
    if (year < 100)
        year += 1900;
    calendar.shownMonth = month;
    calendar.shownYear = year;
    calendar::redrawStrip(screen, calendar, colors);
    return {Step::To::ShownDate};
}

}
