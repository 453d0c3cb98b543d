#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "appointments/appointment_file.h"
#include "console/files.h"

namespace appointments {

// The text lines of the appointments that fall on a day, in file order, as
// the day panel and the agenda list them. Between those appointments only
// header lines are looked at.
class ListedLines {
public:
    ListedLines(console::LineSource& source, ListingDay day);

    // nullopt once the file is used up. Inline: most lines come from a run.
    std::optional<std::string_view> next()
    {
        if (!run_.empty())
            return run_.next();
        return nextOutsideRun();
    }

private:
    // The next line once the run is used up.
    std::optional<std::string_view> nextOutsideRun();
    // Passes over the appointments up to the next that falls on the day and
    // makes its lines the next given; false at the end of the file.
    bool startNextFallingAppointment();

    console::LineSource& source_;
    ListingDay const day_;
    // The headers the reader gave last, and how many of them are tested.
    std::span<std::string_view const> headers_;
    std::size_t tested_ = 0;
    // The lines of a listed appointment that lie between two of those
    // headers, given from the bytes read.
    console::LineRun run_;
    // The lines of a listed appointment are read one by one, up to the next
    // header: after the last header of a batch, or a run too long for one.
    bool readingLines_ = false;
};

}
