#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace syncing {

// What the last sync saw of one file of the vdir, at a moment when the file
// and the appointment file agreed.
struct StateEntry {
    // The UID of the file's item, and the file's name in the folder.
    std::string uid;
    std::string fileName;
    // The fingerprint of the appointment the item stands for (see
    // appointments::fingerprintOf); none for an item the appointment file cannot
    // hold, which stays in the folder alone and has been listed once.
    std::optional<std::uint64_t> appointment {};
    // The fingerprint of the file's bytes, its size and its modification
    // time in nanoseconds since the epoch. A file whose size and time are
    // these is taken to hold the same bytes without being read.
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;

    bool operator==(StateEntry const&) const = default;
};

// The name of the state file in the vdir: a dot-file, which vdirsyncer and
// khal pass over.
inline constexpr char const* stateFileName = ".daywise-sync";

// The state file's text: a first line naming the form, then one line of
// tab-separated fields per entry.
std::string stateText(std::vector<StateEntry> const& entries);

// One line of a state file's text, read in place: its texts are views
// into it. A sync where nothing changed reads the state so, copying nothing.
struct StateLine {
    std::string_view uid;
    std::string_view fileName;
    std::optional<std::uint64_t> appointment {};
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};

// The lines of a state file's text, in its order; none when it is not one
// (a state file damaged or of another form counts as missing).
std::optional<std::vector<StateLine>> readStateLines(std::string_view text);

// The entries of the lines, in file name order; none when two name one
// file, which makes the state damaged too.
std::optional<std::vector<StateEntry>> stateEntriesOf(std::vector<StateLine> const& lines);

// For each of the names, in name order, the entry of the state (in file
// name order, as readState gives it) that names that file; nullptr for none.
// One pass over both lists.
std::vector<StateEntry const*> entriesNamed(std::vector<std::string_view> const& names,
    std::vector<StateEntry> const& state);

// The entries of a state file's text, as the two above read them.
std::optional<std::vector<StateEntry>> readState(std::string_view text);

}
