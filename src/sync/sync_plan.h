#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sync/stored_file.h"
#include "sync/sync_state.h"

namespace syncing {

// What a file of the vdir holds, read because the state does not know its
// size and time.
struct ReadItem {
    std::string uid;
    // Of the file's bytes.
    std::uint64_t fingerprint = 0;
    // The appointment the item comes in as, its lines with CR LF (see
    // importedAppointment); none when the appointment file cannot hold it.
    std::optional<std::string> appointment {};
    // Why not, with the item's date and summary, as it is listed.
    std::string notRepresentable {};
};

// A file of the vdir as the sync finds it.
struct SeenFile {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    // None when its size and time are those the state knows for its name:
    // then it is not read.
    std::optional<ReadItem> read {};
    // A bad entry (not iCalendar, a symbolic link out of the folder, ...):
    // neither it nor its appointment is touched, and the state keeps what
    // it knew of it.
    bool bad = false;
};

// The numbers the sync's line of counts gives.
struct SyncCounts {
    // To the appointment file.
    int added = 0;
    int changed = 0;
    int erased = 0;
    // To the vdir.
    int written = 0;
    int removed = 0;
    int notRepresentable = 0;
    int conflicts = 0;
    bool operator==(SyncCounts const&) const = default;
};

// A file to make for an appointment.
struct NewFile {
    std::string name;
    std::string uid;
    // Its place among the appointments the plan was made from.
    std::size_t appointment;
};

// What one sync does.
struct SyncPlan {
    // By place among the appointments the plan was made from.
    std::vector<bool> erased;
    // Appointments to add, each its lines with CR LF.
    std::vector<std::string> added;
    std::vector<NewFile> newFiles;
    std::vector<std::string> removedFiles;
    // The state once the changes are made, the new files' entries apart,
    // and whether it differs from the last state (always so for a first
    // sync).
    std::vector<StateEntry> state;
    bool stateChanged = false;
    SyncCounts counts;
    // The files changed in the folder whose appointment was erased or
    // changed in the appointment file: both versions are kept.
    std::vector<std::string> conflicts;
    // The items the appointment file cannot hold that are new since the
    // last sync, each as listed: the file's name, date, summary and reason.
    std::vector<std::string> notRepresentable;
    // Appointments that fall on no date, which stay out of the folder.
    int leftOut = 0;

    bool changesAppointments() const { return !added.empty() || counts.erased + counts.changed > 0; }
};

// The decision of a sync from the appointments, the state of the last sync
// (none for a first sync, or a missing or unreadable state, which is a
// union: it adds both ways and erases nothing; each file named in it once)
// and the files of the folder.
// An appointment and a file the state does not know that hold the same
// kind, day and text become one item; so do a file whose UID is made from
// an appointment's fingerprint and that appointment.
SyncPlan planSync(std::vector<StoredAppointment> const& appointments, std::optional<std::vector<StateEntry>> state,
    std::vector<SeenFile> const& files);

// A name for the file of an item with this UID: the UID with any character
// but letters, digits and "@._+-" as "_", no dot first, ".ics" after.
std::string fileNameFor(std::string const& uid);

}
