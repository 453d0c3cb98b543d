#pragma once
#include <string_view>
#include <vector>

#include "agenda/calendar_item.h"
#include "console/files.h"
#include "console/text_output.h"

namespace agenda {

struct ImportCounts {
    int imported = 0;
    // Already in the appointment file with the same kind, day and text.
    int present = 0;
    int notImported = 0;
};

// Appends the items the appointment file can hold, as the entry stores an
// appointment (see importedKindOf and importedTextLines), with todayString
// ("mm-dd-yyyy") in their headers, in one locked append that is cut back on
// failure. An appointment that is in the file already is not added again.
// Each item that is not imported is listed on errors with its date, its
// summary and why. A file that cannot be read or written throws FatalError.
ImportCounts importItems(console::Files& files, std::string_view todayString, std::vector<CalendarItem> const& items,
    console::TextOutput& errors);

}
