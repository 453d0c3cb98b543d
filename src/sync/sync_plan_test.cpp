/*
 * Checks planSync and fileNameFor on small worlds spelled as short texts. Builders turn those
 * texts into appointments, state entries and seen files; planSync decides on them, and outcomeOf
 * turns the plan's indices and line blocks back into texts, so that a table row compares as one
 * value. A further test feeds the state left by one plan into a second and expects it to settle.
 * The builders must agree with one another on file names and fingerprints, since the planner
 * matches on both.
 */
#include <gtest/gtest.h>

#include "sync/sync_plan.h"

namespace syncing {

namespace {

// In these cases an appointment is a Wednesday one whose text is one line;
// a file is named after its UID, and holds the appointment of its text, or
// for a text beginning with "!" an item the appointment file cannot hold.
StoredAppointment appointment(std::string const& text)
{
    // This header has to make placementOf answer NoPlacement, which is how writeFreeAppointments
    // comes to count the appointment in leftOut instead of naming a file for it.
    if (text == "no date")
        return {"@01-05-2026;", {text, ""}};
    return {"@01-05-20263", {text, ""}};
}

// What the state remembers of one file: its UID, the text of its
// appointment ("" for none) and the bytes the file held.
struct Known {
    std::string uid;
    std::string appointment;
    std::string bytes;
};

// A file of the folder. Unread: its size and time are those the state
// remembers. Read: it holds text, in bytes (the text itself when empty).
struct File {
    enum class Seen { Unread, Read, Bad };
    std::string uid;
    Seen seen;
    std::string text {};
    std::string bytes {};
};

// An entry finds its file by name, so the ".ics" ending here must match the one seenFileOf gives.
StateEntry entryOf(Known const& known)
{
    StateEntry entry {known.uid, known.uid + ".ics"};
    // An empty text leaves the appointment unset, which decide reads as an item that lives in the
    // folder alone: unchanged, its entry is kept and its file is not removed for want of an
    // appointment.
    if (!known.appointment.empty())
        entry.appointment = appointments::fingerprintOf(appointment(known.appointment));
    entry.file = bytesFingerprint(known.bytes);
    return entry;
}

SeenFile seenFileOf(File const& file)
{
    SeenFile seen {file.uid + ".ics"};
    seen.bad = file.seen == File::Seen::Bad;
    // Without a read item, statusOf takes a file the state names as Unchanged, or as Bad when the
    // flag is set; one the state does not name is passed over.
    if (file.seen != File::Seen::Read)
        return seen;
    // Falling back to the text lets {"a", Read, "A2"} differ from remembered bytes "A" with no
    // more said. Giving bytes apart from the text makes a file that changed while its item did
    // not, as "A, reordered" does.
    ReadItem read {file.uid, bytesFingerprint(file.bytes.empty() ? file.text : file.bytes)};
    if (file.text.starts_with('!')) {
        read.notRepresentable = file.text;
    } else {
        // The date differs from the one in appointment() while the weekday and text agree, so
        // cases that pair a read file with an appointment also show that the date plays no part in
        // the match.
        read.appointment = "@12-25-20263\r\n" + file.text + "\r\n\r\n";
    }
    seen.read = read;
    return seen;
}

// What a plan does, in the terms of the cases.
struct Outcome {
    std::vector<std::string> erased {};
    std::vector<std::string> added {};
    std::vector<std::string> written {};
    std::vector<std::string> removed {};
    SyncCounts counts {};
    int leftOut = 0;
    // Vectors compare in order, so expected texts stand in appointment order for erased and
    // written, and in the order the planner adds them for added.
    bool operator==(Outcome const&) const = default;
};

// The Outcome printer below finds this by ordinary lookup, so it must be declared first;
// argument-dependent lookup would search only std.
std::ostream& operator<<(std::ostream& out, std::vector<std::string> const& texts)
{
    out << "[";
    for (std::string const& text : texts)
        out << " " << text;
    return out << " ]";
}

std::ostream& operator<<(std::ostream& out, Outcome const& outcome)
{
    SyncCounts const& c = outcome.counts;
    return out << "erased " << outcome.erased << " added " << outcome.added << " written " << outcome.written
               << " removed " << outcome.removed << " counts " << c.added << "/" << c.changed << "/" << c.erased << " "
               << c.written << "/" << c.removed << " " << c.notRepresentable << " " << c.conflicts << " left out "
               << outcome.leftOut;
}

// The texts must be the very list the appointments were built from, in the same order, because the
// plan names appointments by their place.
Outcome outcomeOf(std::vector<std::string> const& texts, SyncPlan const& plan)
{
    Outcome outcome {.counts = plan.counts, .leftOut = plan.leftOut};
    // An appointment replaced by its changed file is marked here too, so a row can expect "A"
    // erased while its counts say changed = 1 and erased = 0.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (plan.erased[i])
            outcome.erased.push_back(texts[i]);
    for (std::string const& lines : plan.added)
        outcome.added.push_back(appointmentsOf(lines).front().lines.front());
    for (NewFile const& file : plan.newFiles)
        outcome.written.push_back(texts[file.appointment]);
    outcome.removed = plan.removedFiles;
    return outcome;
}

TEST(SyncPlan, DecidesEachSideAsTheTableSays)
{
    using enum File::Seen;
    struct Case {
        std::string name;
        std::vector<std::string> appointments;
        std::optional<std::vector<Known>> state;
        std::vector<File> files;
        Outcome expected;
    };
    // Expected values run erased, added, written, removed, counts, leftOut; a bare {} means
    // nothing happens. Take "changed on both sides": no appointment has A's fingerprint, so file
    // A2 goes unpaired as a conflict. No free appointment has its key, so it is added, and B,
    // still free, is written: added, written and conflicts are 1. With "one of two identical items
    // changed", the changed b takes an A before the unchanged a, so a.ics is not removed.
    Case const cases[] {
        {"first sync: a union", {"A", "B"}, std::nullopt, {{"b", Read, "B"}, {"c", Read, "C"}},
            {{}, {"C"}, {"A"}, {}, {.added = 1, .written = 1}}},
        {"first sync: two identical appointments, one file of them", {"A", "A"}, std::nullopt, {{"x", Read, "A"}},
            {{}, {}, {"A"}, {}, {.written = 1}}},
        {"first sync: an item the file cannot hold is listed", {}, std::nullopt, {{"x", Read, "!monthly"}},
            {{}, {}, {}, {}, {.notRepresentable = 1}}},
        {"first sync erases nothing", {}, std::nullopt, {{"a", Unread}}, {}},
        {"nothing changed", {"A"}, {{{"a", "A", "A"}}}, {{"a", Unread}}, {}},
        {"rewritten with the same item", {"A"}, {{{"a", "A", "A"}}}, {{"a", Read, "A", "A, reordered"}}, {}},
        {"erased in daywise", {}, {{{"a", "A", "A"}}}, {{"a", Unread}}, {{}, {}, {}, {"a.ics"}, {.removed = 1}}},
        {"erased in daywise, changed in the folder", {}, {{{"a", "A", "A"}}}, {{"a", Read, "A2"}},
            {{}, {"A2"}, {}, {}, {.added = 1, .conflicts = 1}}},
        {"removed from the folder", {"A"}, {{{"a", "A", "A"}}}, {}, {{"A"}, {}, {}, {}, {.erased = 1}}},
        {"removed from the folder, changed in daywise", {"B"}, {{{"a", "A", "A"}}}, {},
            {{}, {}, {"B"}, {}, {.written = 1}}},
        {"removed on both sides", {}, {{{"a", "A", "A"}}}, {}, {}},
        {"changed in the folder", {"A"}, {{{"a", "A", "A"}}}, {{"a", Read, "A2"}},
            {{"A"}, {"A2"}, {}, {}, {.changed = 1}}},
        {"changed on both sides: both kept", {"B"}, {{{"a", "A", "A"}}}, {{"a", Read, "A2"}},
            {{}, {"A2"}, {"B"}, {}, {.added = 1, .written = 1, .conflicts = 1}}},
        {"changed in the folder into what the file cannot hold", {"A"}, {{{"a", "A", "A"}}}, {{"a", Read, "!monthly"}},
            {{"A"}, {}, {}, {}, {.erased = 1, .notRepresentable = 1}}},
        {"an item the file cannot hold is listed once", {}, {{{"x", "", "!monthly"}}}, {{"x", Unread}}, {}},
        {"an item the file cannot hold stays when erased in daywise", {}, {{{"x", "", "!monthly"}}},
            {{"x", Read, "!weekly"}}, {{}, {}, {}, {}, {.notRepresentable = 1}}},
        {"a bad file keeps its appointment", {"A"}, {{{"a", "A", "A"}}}, {{"a", Bad}}, {}},
        {"a bad file stays when its appointment goes", {}, {{{"a", "A", "A"}}}, {{"a", Bad}}, {}},
        {"a bad new file is passed over", {}, {{}}, {{"z", Bad}}, {}},
        {"two identical appointments are two items", {"A", "A"}, {{}}, {}, {{}, {}, {"A", "A"}, {}, {.written = 2}}},
        {"one of two identical appointments erased", {"A"}, {{{"a", "A", "A"}, {"b", "A", "A"}}},
            {{"a", Unread}, {"b", Unread}}, {{}, {}, {}, {"b.ics"}, {.removed = 1}}},
        {"one of two identical items changed", {"A", "A"}, {{{"a", "A", "A"}, {"b", "A", "A"}}},
            {{"a", Unread}, {"b", Read, "A2"}}, {{"A"}, {"A2"}, {}, {}, {.changed = 1}}},
        {"a kill after the file replaced: the new appointment is its", {"A2"}, {{{"a", "A", "A"}}}, {{"a", Read, "A2"}},
            {}},
        {"a kill after a file came in: the new appointment is its", {"C"}, {{}}, {{"c", Read, "C"}}, {}},
        {"a kill after a file was written: the new file is the appointment's", {"B"}, {{}}, {{"b", Read, "B"}}, {}},
        {"an appointment on no date stays out", {"no date"}, {{}}, {}, {.leftOut = 1}},
    };
    for (Case const& c : cases) {
        std::vector<StoredAppointment> appointments;
        for (std::string const& text : c.appointments)
            appointments.push_back(appointment(text));
        std::optional<std::vector<StateEntry>> state;
        if (c.state) {
            // Even an empty list becomes a present state here, distinct from the first sync that
            // nullopt stands for.
            state.emplace();
            for (Known const& known : *c.state)
                state->push_back(entryOf(known));
        }
        std::vector<SeenFile> files;
        for (File const& file : c.files)
            files.push_back(seenFileOf(file));
        EXPECT_EQ(outcomeOf(c.appointments, planSync(appointments, state, files)), c.expected) << c.name;
    }
}

TEST(SyncPlan, RemembersWhatBothSidesAgreeOn)
{
    // A union, then the same world planned again from the state it left
    // (files now unread), changes nothing.
    std::vector<StoredAppointment> const appointments {appointment("A"), appointment("B")};
    // The planner takes unpaired files by name, so b's entry comes before m's in the new state,
    // which the indexed checks below rely on.
    std::vector<SeenFile> files {seenFileOf({"b", File::Seen::Read, "B"}), seenFileOf({"m", File::Seen::Read, "!m"})};
    SyncPlan const first = planSync(appointments, std::nullopt, files);
    // An ASSERT, since newFiles[0] is used further down and must exist.
    ASSERT_EQ(first.newFiles.size(), 1u);
    EXPECT_TRUE(first.stateChanged);
    std::vector<StateEntry> state = first.state;
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(state[0].appointment, appointments::fingerprintOf(appointments[1]));
    EXPECT_EQ(state[1].appointment, std::nullopt);
    // The plan's state leaves out the files still to be made, so the entry for A's file is added
    // by hand. Its file fingerprint can stay at the default because the file is unread in the
    // second plan.
    state.push_back({first.newFiles[0].uid, first.newFiles[0].name, appointments::fingerprintOf(appointments[0])});
    files.push_back({first.newFiles[0].name});
    for (SeenFile& file : files)
        file.read.reset();
    SyncPlan const second = planSync(appointments, state, files);
    EXPECT_EQ(second.counts, SyncCounts {});
    EXPECT_FALSE(second.changesAppointments());
    EXPECT_EQ(second.state.size(), 3u);
    // This holds only if all three entries are kept with size and time as they were and no new one
    // is made; a dropped or altered entry would set the flag.
    EXPECT_FALSE(second.stateChanged);
}

TEST(SyncPlan, NamesFilesSafelyAfterTheirUid)
{
    struct Case {
        std::string uid;
        std::string name;
    };
    // Replacement goes byte by byte, so a two-byte "\xc3\xa9" becomes two underscores. A leading
    // dot is kept behind an added "_", and an empty UID gets that same "_" as its whole stem.
    Case const cases[] {
        {"0123abcd@daywise", "0123abcd@daywise.ics"},
        {"a b/c:d", "a_b_c_d.ics"},
        {".hidden", "_.hidden.ics"},
        {"", "_.ics"},
        {"\xc3\xa9t\xc3\xa9", "__t__.ics"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(fileNameFor(c.uid), c.name) << c.uid;
}

}

}
