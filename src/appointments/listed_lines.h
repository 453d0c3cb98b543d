#pragma once
#include <functional>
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
    // The test keeps a pointer to this object.
    ListedLines(ListedLines const&) = delete;
    ListedLines& operator=(ListedLines const&) = delete;

    // nullopt once the file is used up.
    std::optional<std::string_view> next();

private:
    console::LineSource& source_;
    ListingDay const day_;
    std::function<bool(std::string_view header)> const fallsOnDay_;
    bool listing_ = false;
};

}
