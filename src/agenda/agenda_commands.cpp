#include "agenda/agenda_commands.h"

#include <algorithm>

#include "agenda/agenda_print.h"
#include "agenda/agenda_search.h"
#include "console/cp437.h"

namespace agenda {

int runAgenda(console::Files& files, console::Clock& clock, std::optional<std::string> const& dateText, int days,
    TextSpelling const& spelling, Streams streams)
{
    std::optional<Day> const today = clockToday(clock, streams.errors);
    if (!today)
        return 1;
    std::optional<Day> const first = dateText ? dateFromText(*dateText) : today;
    if (!first) {
        streams.errors.write("daywise: " + *dateText + " is no date of the calendar\n");
        return 2;
    }
    return runPrintout(streams, [&] { printAgenda(files, {*first, days, *today}, spelling, streams.out); });
}

int runSearch(console::Files& files, console::Clock& clock, std::string_view text, TextSpelling const& spelling,
    Streams streams)
{
    std::optional<Day> const today = clockToday(clock, streams.errors);
    if (!today)
        return 2;
    // A character code page 437 lacks is in no appointment: it comes out "?",
    // which must not stand for any character.
    std::string const searched = console::cp437OfUtf8(text, console::Controls::Replaced);
    if (std::ranges::count(searched, '?') != std::ranges::count(text, '?'))
        return 1;
    std::size_t found = 0;
    if (runPrintout(streams, [&] { found = printSearch(files, searched, *today, spelling, streams.out); }) != 0)
        return 2;
    return found > 0 ? 0 : 1;
}

}
