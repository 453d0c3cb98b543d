#pragma once
#include <cstdint>
#include <vector>

#include "sync/sync_state.h"
#include "sync/vdir_folder.h"

namespace syncing {

// Whether a world is exactly as the state of the last sync recorded it; then
// a sync has nothing to do, and says so without reading the state whole or
// planning. Anything else, even what would change nothing, is left to the
// plan.

// The folder holds the files the lines name and no other, each an item file
// with the size and time recorded for it, under UIDs that are all distinct.
bool filesAsRecorded(std::vector<StateLine> const& lines, std::vector<FolderEntry> const& entries);

// The appointments are those the lines pair with files, as many of each:
// their fingerprints, in file order.
bool appointmentsAsRecorded(std::vector<StateLine> const& lines, std::vector<std::uint64_t> fingerprints);

}
