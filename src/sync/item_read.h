#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "sync/sync_plan.h"
#include "sync/vdir_folder.h"

namespace syncing {

// What an item file of the folder holds, or why it is a bad entry: not
// iCalendar, a NUL byte, several items, no UID or one holding "/" or "..",
// or a control character, which no file name or state line can carry.
// Components of one UID are one item: a series with changed instances,
// which the appointment file cannot hold.
std::variant<ReadItem, std::string> readItemFile(VdirFolder const& folder, std::string const& name,
    std::string_view todayString);

// The same of an item file's bytes.
std::variant<ReadItem, std::string> readItemBytes(std::string const& bytes, std::string_view todayString);

}
