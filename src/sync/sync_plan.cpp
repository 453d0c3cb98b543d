#include "sync/sync_plan.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "icalendar/ics_rules.h"

namespace syncing {

namespace {

// How a file the state knows stands now.
enum class FileStatus { Bad, Changed, Unchanged, Removed };

// A file to be matched with an appointment the state does not pair it with.
struct Unpaired {
    SeenFile const* file;
    // The file changed in the folder while its appointment was erased or
    // replaced in the appointment file: kept as a conflict unless an
    // appointment already holds it.
    bool conflict;
};

class Planner {
public:
    Planner(std::vector<StoredAppointment> const& appointments, std::vector<SeenFile> const& files)
        : appointments_ {appointments},
          files_ {files},
          free_(appointments.size(), true)
    {
        plan_.erased.assign(appointments.size(), false);
        byFingerprint_.reserve(appointments.size());
        for (std::size_t i = 0; i < appointments.size(); ++i)
            byFingerprint_.push_back({appointments::fingerprintOf(appointments[i]), i});
        std::ranges::sort(byFingerprint_);
        for (SeenFile const& file : files)
            filesByName_.push_back(&file);
        if (!std::ranges::is_sorted(filesByName_, {}, &SeenFile::name))
            std::ranges::sort(filesByName_, {}, &SeenFile::name);
    }

    SyncPlan plan(std::optional<std::vector<StateEntry>> state, std::vector<SeenFile> const& files)
    {
        state_ = state ? &*state : nullptr;
        // Which files have a name the state knows: those it names.
        std::vector<bool> known(files.size(), false);
        if (state) {
            std::vector<SeenFile const*> const entryFiles = filesOfEntries(*state);
            std::vector<FileStatus> status;
            status.reserve(state->size());
            for (std::size_t i = 0; i < state->size(); ++i) {
                status.push_back(statusOf((*state)[i], entryFiles[i]));
                if (entryFiles[i])
                    known[static_cast<std::size_t>(entryFiles[i] - files.data())] = true;
            }
            std::vector<std::optional<std::size_t>> const kept = pairWithState(*state, status);
            for (std::size_t i = 0; i < state->size(); ++i)
                decide(i, entryFiles[i], status[i], kept[i]);
        }
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!files[i].bad && files[i].read && !known[i])
                unpaired_.push_back({&files[i], false});
        matchUnpaired();
        writeFreeAppointments();
        gatherState(state);
        return std::move(plan_);
    }

private:
    // A file for each entry of the state, the one of its name; nullptr
    // where there is none.
    std::vector<SeenFile const*> filesOfEntries(std::vector<StateEntry> const& state) const
    {
        std::vector<std::string_view> names;
        names.reserve(filesByName_.size());
        for (SeenFile const* file : filesByName_)
            names.push_back(file->name);
        std::vector<StateEntry const*> const named = entriesNamed(names, state);
        std::vector<SeenFile const*> found(state.size(), nullptr);
        for (std::size_t i = 0; i < named.size(); ++i)
            if (named[i])
                found[static_cast<std::size_t>(named[i] - state.data())] = filesByName_[i];
        return found;
    }

    FileStatus statusOf(StateEntry const& entry, SeenFile const* file) const
    {
        if (!file)
            return FileStatus::Removed;
        if (file->bad)
            return FileStatus::Bad;
        return !file->read || file->read->fingerprint == entry.file ? FileStatus::Unchanged : FileStatus::Changed;
    }

    // The first free appointment with the fingerprint, in file order.
    std::optional<std::size_t> takeAppointment(std::uint64_t fingerprint)
    {
        auto found = std::ranges::lower_bound(byFingerprint_, std::pair {fingerprint, std::size_t {0}});
        for (; found != byFingerprint_.end() && found->first == fingerprint; ++found)
            if (free_[found->second]) {
                free_[found->second] = false;
                return found->second;
            }
        return std::nullopt;
    }

    // Pairs the appointments with the entries that remember their
    // fingerprint. Where fewer copies of an appointment are left than
    // entries remember, the ones left go first to the entries whose file
    // would otherwise be harmed: a bad one, then a changed one, then one
    // that is unchanged; an entry whose file is gone too is paired last.
    std::vector<std::optional<std::size_t>> pairWithState(std::vector<StateEntry> const& state,
        std::vector<FileStatus> const& status)
    {
        std::vector<std::size_t> order(state.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        auto const byStatus = [&](std::size_t i) { return status[i]; };
        if (!std::ranges::is_sorted(order, {}, byStatus))
            std::ranges::stable_sort(order, {}, byStatus);
        std::vector<std::optional<std::size_t>> kept(state.size());
        for (std::size_t const i : order)
            if (state[i].appointment)
                kept[i] = takeAppointment(*state[i].appointment);
        return kept;
    }

    // Keeps a new entry, with the file's size and time.
    void keepEntry(StateEntry entry, SeenFile const& file)
    {
        entry.size = file.size;
        entry.modified = file.modified;
        newEntries_.push_back(std::move(entry));
    }

    // Keeps the state's entry, brought up to the file as it stands, if
    // there is one; alone, it pairs an item with no appointment.
    void keepKnown(std::size_t entry, SeenFile const* file, bool alone = false)
    {
        keptEntries_.push_back({entry, file, alone});
    }

    void listNotRepresentable(SeenFile const& file)
    {
        plan_.notRepresentable.push_back(file.name + ": " + file.read->notRepresentable);
        ++plan_.counts.notRepresentable;
    }

    void erase(std::size_t appointment)
    {
        plan_.erased[appointment] = true;
        ++plan_.counts.erased;
    }

    // Adds the file's item as an appointment and pairs the two.
    void add(SeenFile const& file)
    {
        std::string const& lines = *file.read->appointment;
        plan_.added.push_back(lines);
        keepEntry({file.read->uid, file.name, appointments::fingerprintOf(appointmentsOf(lines).front()),
                      file.read->fingerprint},
            file);
    }

    std::string keyOfFile(SeenFile const& file) const
    {
        return appointments::appointmentKey(appointmentsOf(*file.read->appointment).front());
    }

    void decide(std::size_t index, SeenFile const* named, FileStatus status, std::optional<std::size_t> kept)
    {
        StateEntry const& entry = (*state_)[index];
        if (status == FileStatus::Removed) {
            if (kept)
                erase(*kept);
            return;
        }
        SeenFile const& file = *named;
        // A bad file is read again at the next sync, so the entry stays as it
        // was, its size and time included.
        if (status == FileStatus::Bad) {
            keepKnown(index, nullptr);
            return;
        }
        if (status == FileStatus::Unchanged) {
            if (!entry.appointment || kept)
                keepKnown(index, &file);
            else
                plan_.removedFiles.push_back(entry.fileName);
            return;
        }
        if (!file.read->appointment) {
            if (kept)
                erase(*kept);
            listNotRepresentable(file);
            keepKnown(index, &file, true);
        } else if (kept && keyOfFile(file) == appointments::appointmentKey(appointments_[*kept])) {
            keepKnown(index, &file);
        } else if (kept) {
            plan_.erased[*kept] = true;
            ++plan_.counts.changed;
            add(file);
        } else {
            unpaired_.push_back({&file, entry.appointment.has_value()});
        }
    }

    // Files the state pairs with no appointment: one that holds what a free
    // appointment holds is paired with it, any other item comes in.
    void matchUnpaired()
    {
        if (unpaired_.empty())
            return;
        std::unordered_map<std::string, std::vector<std::size_t>> byKey;
        for (std::size_t i = appointments_.size(); i-- > 0;)
            if (free_[i])
                byKey[appointments::appointmentKey(appointments_[i])].push_back(i);
        std::ranges::sort(unpaired_, {}, [](Unpaired const& file) { return file.file->name; });
        for (Unpaired const& unpaired : unpaired_) {
            SeenFile const& file = *unpaired.file;
            if (!file.read->appointment) {
                // The item stays in the folder alone; the state remembers
                // it, so it is listed once.
                listNotRepresentable(file);
                keepEntry({file.read->uid, file.name, std::nullopt, file.read->fingerprint}, file);
                continue;
            }
            std::vector<std::size_t>& same = byKey[keyOfFile(file)];
            if (!same.empty()) {
                std::size_t const appointment = same.back();
                same.pop_back();
                free_[appointment] = false;
                keepEntry({file.read->uid, file.name, appointments::fingerprintOf(appointments_[appointment]),
                              file.read->fingerprint},
                    file);
                continue;
            }
            add(file);
            ++plan_.counts.added;
            if (unpaired.conflict) {
                plan_.conflicts.push_back(file.name);
                ++plan_.counts.conflicts;
            }
        }
    }

    // A UID no file or entry has, made from the appointment's fingerprint
    // as the iCalendar export makes it: "-2", "-3", ... for further copies.
    std::string freeUid(std::uint64_t fingerprint)
    {
        noteTaken();
        char text[24];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fingerprint));
        std::string uid = std::string {text} + "@daywise";
        for (int copy = 2; uids_.contains(uid); ++copy)
            uid = std::string {text} + "-" + std::to_string(copy) + "@daywise";
        uids_.insert(uid);
        return uid;
    }

    std::string freeName(std::string const& uid)
    {
        noteTaken();
        std::string const name = fileNameFor(uid);
        std::string chosen = name;
        for (int copy = 2; names_.contains(chosen); ++copy)
            chosen = name.substr(0, name.size() - 4) + "-" + std::to_string(copy) + ".ics";
        names_.insert(chosen);
        return chosen;
    }

    // The names and UIDs in use, gathered once a file is to be named.
    void noteTaken()
    {
        if (taken_)
            return;
        taken_ = true;
        for (SeenFile const& file : files_) {
            names_.insert(file.name);
            if (file.read)
                uids_.insert(file.read->uid);
        }
        if (state_)
            for (StateEntry const& entry : *state_) {
                names_.insert(entry.fileName);
                uids_.insert(entry.uid);
            }
    }

    void writeFreeAppointments()
    {
        for (std::size_t i = 0; i < appointments_.size(); ++i) {
            if (!free_[i] || plan_.erased[i])
                continue;
            if (std::holds_alternative<icalendar::NoPlacement>(icalendar::placementOf(appointments_[i].header))) {
                ++plan_.leftOut;
                continue;
            }
            std::string const uid = freeUid(appointments::fingerprintOf(appointments_[i]));
            plan_.newFiles.push_back({freeName(uid), uid, i});
            ++plan_.counts.written;
        }
        plan_.counts.removed = static_cast<int>(plan_.removedFiles.size());
    }

    // The state once the changes are made, the new files' entries apart:
    // the entries kept, moved out of the last state, then the new ones. It
    // is gathered last, as naming a new file looks at the last state whole.
    void gatherState(std::optional<std::vector<StateEntry>>& state)
    {
        plan_.state.reserve(keptEntries_.size() + newEntries_.size());
        std::size_t asTheyWere = 0;
        for (Kept const& kept : keptEntries_) {
            StateEntry& entry = (*state)[kept.entry];
            SeenFile const* const file = kept.file;
            bool const asItWas = (!kept.alone || !entry.appointment)
                && (!file
                    || (entry.size == file->size && entry.modified == file->modified
                        && (!file->read || (entry.uid == file->read->uid && entry.file == file->read->fingerprint))));
            asTheyWere += asItWas ? 1 : 0;
            if (kept.alone)
                entry.appointment.reset();
            if (file) {
                entry.size = file->size;
                entry.modified = file->modified;
                if (file->read) {
                    entry.uid = file->read->uid;
                    entry.file = file->read->fingerprint;
                }
            }
            plan_.state.push_back(std::move(entry));
        }
        std::ranges::move(newEntries_, std::back_inserter(plan_.state));
        plan_.stateChanged = !state || asTheyWere != state->size() || !newEntries_.empty();
    }

    std::vector<StoredAppointment> const& appointments_;
    std::vector<SeenFile> const& files_;
    std::vector<StateEntry> const* state_ = nullptr;
    // The appointments no entry or file is paired with yet.
    std::vector<bool> free_;
    // The fingerprint and place of each appointment, sorted.
    std::vector<std::pair<std::uint64_t, std::size_t>> byFingerprint_;
    // Sorted by name.
    std::vector<SeenFile const*> filesByName_;
    std::vector<Unpaired> unpaired_;
    // An entry of the last state to keep, and the file it is kept for.
    struct Kept {
        std::size_t entry;
        SeenFile const* file;
        bool alone;
    };
    std::vector<Kept> keptEntries_;
    std::vector<StateEntry> newEntries_;
    // Taken by a file of the folder or an entry of the state, or by a file
    // the plan makes; gathered by noteTaken.
    bool taken_ = false;
    std::unordered_set<std::string> names_;
    std::unordered_set<std::string> uids_;
    SyncPlan plan_;
};

}

SyncPlan planSync(std::vector<StoredAppointment> const& appointments, std::optional<std::vector<StateEntry>> state,
    std::vector<SeenFile> const& files)
{
    if (state && !std::ranges::is_sorted(*state, {}, &StateEntry::fileName))
        std::ranges::sort(*state, {}, &StateEntry::fileName);
    return Planner {appointments, files}.plan(std::move(state), files);
}

std::string fileNameFor(std::string const& uid)
{
    std::string name;
    for (char const character : uid.substr(0, 200)) {
        bool const safe = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
            || (character >= '0' && character <= '9')
            || std::string_view {"@._+-"}.find(character) != std::string_view::npos;
        name += safe ? character : '_';
    }
    if (name.empty() || name.front() == '.')
        name.insert(0, "_");
    return name + ".ics";
}

}
