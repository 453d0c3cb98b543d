#include "appointments/listed_lines.h"

namespace appointments {

ListedLines::ListedLines(console::LineSource& source, ListingDay day) : source_ {source}, day_ {day}
{
}

std::optional<std::string_view> ListedLines::nextOutsideRun()
{
    for (;;) {
        if (!run_.empty())
            return run_.next();
        if (readingLines_) {
            std::optional<std::string_view> const line = source_.nextLine();
            if (!line || !isHeaderLine(*line))
                return line;
            readingLines_ = day_.fallsOn(*line);
        } else if (!startNextFallingAppointment()) {
            return std::nullopt;
        }
    }
}

bool ListedLines::startNextFallingAppointment()
{
    // Between listed appointments only the headers are looked at.
    for (;;) {
        if (tested_ == headers_.size()) {
            headers_ = source_.nextLinesStartingWith(headerStart);
            tested_ = 0;
            if (headers_.empty())
                return false;
        }
        // Counted in a local, which stays in a register through the tests.
        std::size_t at = tested_;
        while (at < headers_.size() && !day_.fallsOn(headers_[at]))
            ++at;
        tested_ = at;
        if (at == headers_.size())
            continue;
        std::string_view const header = headers_[tested_++];
        if (tested_ < headers_.size())
            if (std::optional<console::LineRun> const run = source_.linesBetween(header, headers_[tested_])) {
                run_ = *run;
                return true;
            }
        // Reading line by line ends at a header, after which the reader
        // gives the headers that follow it.
        source_.readOnAfter(header);
        headers_ = {};
        tested_ = 0;
        readingLines_ = true;
        return true;
    }
}

}
