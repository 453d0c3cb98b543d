#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace syncing {

// The UID of each VEVENT and VTODO of an iCalendar text, in file order, as
// written (the empty text for one without a UID). Lines are unfolded; the
// components nested in one (VALARM) are passed over.
std::vector<std::string> itemUids(std::string_view text);

}
