#pragma once
#include <optional>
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

    // nullopt once the file is used up.
    std::optional<std::string_view> next();

private:
    // Passes over the appointments up to the next that falls on the day, and
    // stands after its header; false at the end of the file.
    bool readOnAfterFallingHeader();

    console::LineSource& source_;
    ListingDay const day_;
    bool listing_ = false;
};

}
