#include "appointments/listed_lines.h"

namespace appointments {

ListedLines::ListedLines(console::LineSource& source, ListingDay day)
    : source_ {source}, day_ {day}, fallsOnDay_ {[this](std::string_view header) { return day_.fallsOn(header); }}
{
}

std::optional<std::string_view> ListedLines::next()
{
    for (;;) {
        // The scan stops only at the header of an appointment that falls on the day.
        if (!listing_ && !source_.nextLineStartingWith('@', fallsOnDay_))
            return std::nullopt;
        listing_ = true;
        std::optional<std::string_view> const line = source_.nextLine();
        if (!line || !isHeaderLine(*line))
            return line;
        listing_ = day_.fallsOn(*line);
    }
}

}
