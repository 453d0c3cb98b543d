#include "sync/sync_command.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <variant>

#include "agenda/printout.h"
#include "appointments/appointment_file.h"
#include "console/fatal_error.h"
#include "console/line_source.h"
#include "icalendar/ics_export.h"
#include "icalendar/utc_stamp.h"
#include "platform/shown_text.h"
#include "platform/table_memory.h"
#include "sync/as_recorded.h"
#include "sync/item_read.h"
#include "sync/sync_plan.h"
#include "sync/vdir_folder.h"

namespace syncing {

namespace {

class StringOutput final : public console::TextOutput {
public:
    void write(std::string_view piece) override { text += piece; }
    bool flush() override { return true; }
    std::string text;
};

// A file's name as a message shows it: control characters as "?", so none
// reaches the terminal.
std::string shownName(std::string name)
{
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return name;
}

// The state's entry for each of the entries, nullptr for a name the state
// does not know.
std::vector<StateEntry const*> knownEntries(std::vector<FolderEntry> const& entries,
    std::optional<std::vector<StateEntry>> const& state)
{
    if (!state)
        return std::vector<StateEntry const*>(entries.size(), nullptr);
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (FolderEntry const& entry : entries)
        names.push_back(entry.name);
    return entriesNamed(names, *state);
}

// Marks bad each file that holds the UID of another: the one the state
// knows under that UID keeps it, even when it is bad itself, else the first
// by name.
void findSharedUids(std::vector<SeenFile> const& seen, std::vector<StateEntry const*> const& known,
    std::vector<std::string>& bad)
{
    struct Holder {
        std::string_view uid;
        // 0 for the file the state knows under the UID.
        int rank;
        std::size_t file;
    };
    std::vector<Holder> holders;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].read)
            holders.push_back({seen[i].read->uid, known[i] && known[i]->uid == seen[i].read->uid ? 0 : 1, i});
        else if (known[i])
            holders.push_back({known[i]->uid, 0, i});
    }
    auto const before = [](Holder const& a, Holder const& b) {
        return std::tie(a.uid, a.rank, a.file) < std::tie(b.uid, b.rank, b.file);
    };
    // Files named after their UIDs come in UID order already.
    if (!std::ranges::is_sorted(holders, before))
        std::ranges::sort(holders, before);
    std::size_t first = 0;
    for (std::size_t i = 1; i < holders.size(); ++i) {
        if (holders[i].uid != holders[first].uid)
            first = i;
        else if (bad[holders[i].file].empty())
            bad[holders[i].file] = "its UID is that of " + seen[holders[first].file].name;
    }
}

// The files of the folder, each read when the state does not know its size
// and time; a bad one is listed on errors.
std::vector<SeenFile> seeFiles(VdirFolder const& folder, std::vector<FolderEntry> entries,
    std::optional<std::vector<StateEntry>> const& state, std::string const& todayString, console::TextOutput& errors)
{
    std::vector<StateEntry const*> const known = knownEntries(entries, state);
    std::vector<SeenFile> seen;
    seen.reserve(entries.size());
    std::vector<std::string> bad(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FolderEntry& entry = entries[i];
        FileMetadata const& metadata = entry.metadata;
        bad[i] = metadata.bad;
        bool const unchanged = known[i] && metadata.isAsRecorded(known[i]->size, known[i]->modified);
        SeenFile file {std::move(entry.name), metadata.size, metadata.modified};
        if (bad[i].empty() && !unchanged) {
            std::variant<ReadItem, std::string> read = readItemFile(folder, file.name, todayString);
            if (std::string* const why = std::get_if<std::string>(&read))
                bad[i] = std::move(*why);
            else
                file.read = std::move(std::get<ReadItem>(read));
        }
        seen.push_back(std::move(file));
    }
    findSharedUids(seen, known, bad);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (bad[i].empty())
            continue;
        errors.write("daywise: skipped " + shownName(seen[i].name) + ": " + bad[i] + "\n");
        seen[i].read.reset();
        seen[i].bad = true;
    }
    return seen;
}

// The plan's change of the appointment file: each erased appointment's bytes
// left out, from its header to the next header or the end of the file, and
// the new appointments added at its end. Every other byte stays as it stands.
console::LinesRewrite fileChange(StoredFile const& stored, SyncPlan const& plan)
{
    console::LinesRewrite change;
    std::size_t const count = stored.appointments.size();
    for (std::size_t i = 0; i < count; ++i)
        if (plan.erased[i])
            change.dropped.push_back({stored.starts[i], i + 1 < count ? stored.starts[i + 1] : UINT64_MAX});
    for (std::string const& lines : plan.added)
        change.added += lines;
    return change;
}

// Makes the plan's new files and removes its gone ones; answers the state
// once they are made, in name order.
std::vector<StateEntry> changeFolder(VdirFolder const& folder, StoredFile const& stored, SyncPlan& plan,
    std::string const& stamp, console::TextOutput& errors)
{
    std::vector<StateEntry> state = std::move(plan.state);
    for (NewFile const& made : plan.newFiles) {
        StoredAppointment const& appointment = stored.appointments[made.appointment];
        StringOutput calendar;
        icalendar::exportAppointment({appointment.header, appointment.lines}, made.uid, stamp, calendar);
        FolderEntry entry;
        if (!folder.makeItem(made.name, calendar.text, entry)) {
            errors.write("daywise: " + made.name + " appeared meanwhile: its appointment waits for the next sync\n");
            --plan.counts.written;
            continue;
        }
        state.push_back({made.uid, made.name, appointments::fingerprintOf(appointment), bytesFingerprint(calendar.text),
            entry.metadata.size, entry.metadata.modified});
    }
    for (std::string const& name : plan.removedFiles)
        folder.removeItem(name);
    if (!std::ranges::is_sorted(state, {}, &StateEntry::fileName))
        std::ranges::sort(state, {}, &StateEntry::fileName);
    return state;
}

void report(SyncPlan const& plan, std::string const& folder, agenda::Streams streams)
{
    for (std::string const& item : plan.notRepresentable)
        streams.errors.write("daywise: not representable, left in the folder: " + item + "\n");
    for (std::string const& name : plan.conflicts)
        streams.errors.write("daywise: conflict: " + name + " changed in the folder and its appointment in "
            + appointments::appointmentFileName + ": both kept\n");
    if (plan.leftOut > 0)
        streams.errors.write("daywise: " + std::to_string(plan.leftOut) + " appointment"
            + (plan.leftOut == 1 ? " falls" : "s fall") + " on no date and stay" + (plan.leftOut == 1 ? "s" : "")
            + " out of the folder\n");
    SyncCounts const& counts = plan.counts;
    streams.out.write(std::string {appointments::appointmentFileName} + ": " + std::to_string(counts.added) + " added, "
        + std::to_string(counts.changed) + " changed, " + std::to_string(counts.erased) + " erased; "
        + platform::shownText(folder) + ": " + std::to_string(counts.written) + " added, "
        + std::to_string(counts.removed) + " removed; " + std::to_string(counts.notRepresentable)
        + " not representable; " + std::to_string(counts.conflicts) + " conflicts\n");
}

// Brings the appointment file and the folder into agreement from the
// entries found and the last state; gives what it did.
SyncPlan syncChanges(console::Files& files, VdirFolder const& folder, std::vector<FolderEntry> entries,
    std::optional<std::vector<StateEntry>> state, std::string const& todayText,
    std::chrono::system_clock::time_point now, console::TextOutput& errors)
{
    std::vector<SeenFile> const seen = seeFiles(folder, std::move(entries), state, todayText, errors);
    SyncPlan plan;
    StoredFile stored;
    files.rewriteLines(appointments::appointmentFileName,
        [&](console::LineSource& current) -> std::optional<console::LinesRewrite> {
            stored = readStoredFile(current);
            // Called once: the plan takes the state over.
            plan = planSync(stored.appointments, std::move(state), seen);
            if (!plan.changesAppointments())
                return std::nullopt;
            return fileChange(stored, plan);
        });
    std::vector<StateEntry> const agreed = changeFolder(folder, stored, plan, icalendar::utcStamp(now), errors);
    if (plan.stateChanged || !plan.newFiles.empty())
        folder.replaceDotFile(stateFileName, stateText(agreed));
    return plan;
}

// Whether the appointment file holds the appointments the lines record;
// false when it is missing, which a sync creates.
bool appointmentFileAsRecorded(console::Files& files, std::vector<StateLine> const& lines)
{
    std::unique_ptr<console::LineSource> const current = files.readLinesIfPresent(appointments::appointmentFileName);
    return current && appointmentsAsRecorded(lines, appointmentFingerprints(*current));
}

std::vector<std::string_view> fileNamesOf(std::vector<StateLine> const& lines)
{
    std::vector<std::string_view> names;
    names.reserve(lines.size());
    for (StateLine const& line : lines)
        names.push_back(line.fileName);
    return names;
}

}

int runSync(console::Files& files, console::Clock& clock, std::chrono::system_clock::time_point now,
    std::string const& folderPath, agenda::Streams streams)
{
    std::optional<std::string> const today = agenda::clockTodayText(clock, streams.errors);
    if (!today)
        return 1;
    std::string const& todayText = *today;
    SyncPlan plan;
    try {
        VdirFolder const folder {folderPath};
        // The entries' helpers read the names in the state's text until
        // they are taken.
        std::optional<std::string> stateBytes;
        FolderEntries entries {folder};
        stateBytes = folder.readDotFile(stateFileName);
        // The sync's tables take about a kilobyte for each line of the
        // state in all, and page faults on them would cost more than the
        // rest of a sync where nothing changed.
        platform::prepareTableMemory(stateBytes ? stateBytes->size() * 10 : 0);
        std::optional<std::vector<StateLine>> const lines
            = stateBytes ? readStateLines(*stateBytes) : std::nullopt;
        if (lines)
            entries.expect(fileNamesOf(*lines));
        std::vector<FolderEntry> found = entries.take();
        if (!lines || !filesAsRecorded(*lines, found) || !appointmentFileAsRecorded(files, *lines))
            plan = syncChanges(files, folder, std::move(found), lines ? stateEntriesOf(*lines) : std::nullopt,
                todayText, now, streams.errors);
    } catch (console::FatalError const& error) {
        streams.errors.write("daywise: cannot sync " + folderPath + ": " + error.message + "\n");
        return 1;
    }
    report(plan, folderPath, streams);
    if (!streams.out.flush()) {
        streams.errors.write("daywise: cannot write to standard output\n");
        return 1;
    }
    return 0;
}

}
