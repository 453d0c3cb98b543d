/*
 * Compares the folder and the appointment file with the last recorded state, so that runSync can
 * skip planning when both match. Sizes, times and fingerprints decide, and no item file is opened.
 */
#include "sync/as_recorded.h"

#include <algorithm>
#include <string_view>

namespace syncing {

bool filesAsRecorded(std::vector<StateLine> const& lines, std::vector<FolderEntry> const& entries)
{
    // The entries come in name order, each name once.
    if (lines.size() != entries.size())
        return false;
    // Pairs are matched by position, so the lines must be in file name order too; the same names
    // in another order give false.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FileMetadata const& metadata = entries[i].metadata;
        if (lines[i].fileName != entries[i].name || !metadata.bad.empty()
            || !metadata.isAsRecorded(lines[i].size, lines[i].modified))
            return false;
    }
    // Files named after their UIDs come in UID order already.
    std::vector<std::string_view> uids;
    uids.reserve(lines.size());
    for (StateLine const& line : lines)
        uids.push_back(line.uid);
    if (!std::ranges::is_sorted(uids))
        std::ranges::sort(uids);
    // Once sorted, equal UIDs are neighbours, so one pass finds a duplicate.
    return std::ranges::adjacent_find(uids) == uids.end();
}

bool appointmentsAsRecorded(std::vector<StateLine> const& lines, std::vector<std::uint64_t> fingerprints)
{
    std::vector<std::uint64_t> recorded;
    recorded.reserve(lines.size());
    for (StateLine const& line : lines)
        if (line.appointment)
            recorded.push_back(*line.appointment);
    if (recorded.size() != fingerprints.size())
        return false;
    // Sorting both sides ignores order but keeps the number of copies: 7, 7, 9 does not equal 7,
    // 9, 9.
    std::ranges::sort(recorded);
    std::ranges::sort(fingerprints);
    return recorded == fingerprints;
}

}
