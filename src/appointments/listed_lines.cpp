#include "appointments/listed_lines.h"

namespace appointments {

ListedLines::ListedLines(console::LineSource& source, ListingDay day) : source_ {source}, day_ {day}
{
}

std::optional<std::string_view> ListedLines::next()
{
    for (;;) {
        if (!listing_) {
            // Between listed appointments only the headers are looked at.
            std::optional<std::string_view> header;
            do
                header = source_.nextLineStartingWith('@');
            while (header && !day_.fallsOn(*header));
            if (!header)
                return std::nullopt;
            listing_ = true;
        }
        std::optional<std::string_view> const line = source_.nextLine();
        if (!line || !isHeaderLine(*line))
            return line;
        listing_ = day_.fallsOn(*line);
    }
}

}
