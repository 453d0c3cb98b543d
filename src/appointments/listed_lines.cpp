#include "appointments/listed_lines.h"

namespace appointments {

ListedLines::ListedLines(console::LineSource& source, ListingDay day) : source_ {source}, day_ {day}
{
}

std::optional<std::string_view> ListedLines::next()
{
    for (;;) {
        if (!listing_) {
            if (!readOnAfterFallingHeader())
                return std::nullopt;
            listing_ = true;
        }
        std::optional<std::string_view> const line = source_.nextLine();
        if (!line || !isHeaderLine(*line))
            return line;
        listing_ = day_.fallsOn(*line);
    }
}

bool ListedLines::readOnAfterFallingHeader()
{
    // Between listed appointments only the headers are looked at.
    for (;;) {
        std::span<std::string_view const> const headers = source_.nextLinesStartingWith(headerStart);
        if (headers.empty())
            return false;
        for (std::string_view const header : headers)
            if (day_.fallsOn(header)) {
                source_.readOnAfter(header);
                return true;
            }
    }
}

}
