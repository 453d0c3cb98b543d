/*
 * Lets the clock's text through only if it parses as a date, and otherwise reports it on errors.
 * The day is derived from the checked text, so a failure is reported once.
 */
#include "agenda/printout.h"

namespace agenda {

std::optional<std::string> clockTodayText(console::Clock& clock, console::TextOutput& errors)
{
    std::string todayText = clock.todayString();
    if (!dateFromText(todayText)) {
        errors.write("daywise: the system clock gives no date (" + todayText + ")\n");
        return std::nullopt;
    }
    return todayText;
}

std::optional<Day> clockToday(console::Clock& clock, console::TextOutput& errors)
{
    std::optional<std::string> const todayText = clockTodayText(clock, errors);
    return todayText ? dateFromText(*todayText) : std::nullopt;
}

}
