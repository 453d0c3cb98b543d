#include "agenda/printout.h"

namespace agenda {

std::optional<Day> clockToday(console::Clock& clock, console::TextOutput& errors)
{
    std::string const todayText = clock.todayString();
    std::optional<Day> const today = dateFromText(todayText);
    if (!today)
        errors.write("daywise: the system clock gives no date (" + todayText + ")\n");
    return today;
}

}
