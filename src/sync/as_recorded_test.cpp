/*
 * Checks the shortcut that lets a sync stop early. One test alters a recorded world a little at a
 * time and, where the shortcut still holds, asks the full plan to agree; the other checks that the
 * two ways of fingerprinting the appointment file give the same values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "console/byte_source.h"
#include "console/line_source.h"
#include "sync/as_recorded.h"
#include "sync/stored_file.h"
#include "sync/sync_plan.h"

namespace syncing {

namespace {

// The header is the same for each text, so the first line alone tells two of these appointments
// apart.
StoredAppointment weekly(std::string const& text)
{
    return {"@01-05-20263", {text, ""}};
}

// Two files of the folder and the appointments of the state recording them:
// one paired with an appointment, one an item the appointment file cannot hold.
struct World {
    std::vector<StoredAppointment> appointments {weekly("Swim"), weekly("Choir")};
    // The fingerprints come from fresh weekly values, not from the appointments member, so a case
    // that alters the appointments leaves the record untouched.
    std::vector<StateLine> lines {
        {"a@x", "a.ics", appointments::fingerprintOf(weekly("Swim")), 1, 100, 7},
        {"b@x", "b.ics", appointments::fingerprintOf(weekly("Choir")), 2, 200, 8},
        {"c@x", "c.ics", std::nullopt, 3, 300, 9},
    };
    // Name order, sizes and times match the lines above, as in a.ics with 100 and 7; the
    // comparison goes index by index.
    std::vector<FolderEntry> entries {{"a.ics", {100, 7}}, {"b.ics", {200, 8}}, {"c.ics", {300, 9}}};

    // Computed when called, so it reflects what a case did to the appointments.
    std::vector<std::uint64_t> fingerprints() const
    {
        std::vector<std::uint64_t> found;
        for (StoredAppointment const& appointment : appointments)
            found.push_back(appointments::fingerprintOf(appointment));
        return found;
    }
};

TEST(AsRecorded, HoldsOnlyForTheWorldTheStateRecorded)
{
    struct Case {
        char const* name;
        void (*change)(World&);
        bool asRecorded;
    };
    // Each change starts from a matching world, so a false answer comes from that change alone.
    // With the UID of c.ics set to a@x, names, sizes and times still agree and only the duplicate
    // check fails. An extra copy of Swim fails on the count, 3 against 2, while the changed Swim
    // keeps the count at 2 and fails on the fingerprints.
    Case const cases[] {
        {"as the state left it", [](World&) {}, true},
        {"the appointments in another order", [](World& w) { std::swap(w.appointments[0], w.appointments[1]); }, true},
        {"a file of another size", [](World& w) { w.entries[1].metadata.size = 201; }, false},
        {"a file of another time", [](World& w) { w.entries[2].metadata.modified = 10; }, false},
        {"a file more", [](World& w) { w.entries.push_back({"d.ics", {1, 1}}); }, false},
        {"a file gone", [](World& w) { w.entries.pop_back(); }, false},
        {"a file of another name", [](World& w) { w.entries[0].name = "a2.ics"; }, false},
        {"a file gone bad", [](World& w) { w.entries[0].metadata.bad = "a subdirectory"; }, false},
        {"two entries of one UID", [](World& w) { w.lines[2].uid = "a@x"; }, false},
        {"an appointment more", [](World& w) { w.appointments.push_back(weekly("Run")); }, false},
        {"a copy of one more", [](World& w) { w.appointments.push_back(weekly("Swim")); }, false},
        {"an appointment erased", [](World& w) { w.appointments.pop_back(); }, false},
        {"an appointment changed", [](World& w) { w.appointments[0].lines[0] = "Swim!"; }, false},
    };
    for (Case const& c : cases) {
        World world;
        c.change(world);
        // The same order as in a sync: the appointments are looked at only when the files match.
        bool const asRecorded = filesAsRecorded(world.lines, world.entries)
            && appointmentsAsRecorded(world.lines, world.fingerprints());
        EXPECT_EQ(asRecorded, c.asRecorded) << c.name;
        if (!asRecorded)
            continue;
        // Then the plan, asked the same, would do nothing either.
        std::vector<SeenFile> files;
        // These carry no read item and no bad mark, which is how seeFiles leaves a file whose size
        // and time are as recorded.
        for (FolderEntry const& entry : world.entries)
            files.push_back({entry.name, entry.metadata.size, entry.metadata.modified});
        SyncPlan const plan = planSync(world.appointments, stateEntriesOf(world.lines), files);
        // Default counts are the counts of a sync that did nothing; the checks after it cover the
        // changes a plan can ask for beside them.
        EXPECT_EQ(plan.counts, SyncCounts {}) << c.name;
        EXPECT_FALSE(plan.changesAppointments()) << c.name;
        EXPECT_FALSE(plan.stateChanged) << c.name;
        EXPECT_TRUE(plan.newFiles.empty() && plan.removedFiles.empty()) << c.name;
    }
}

TEST(AsRecorded, FingerprintsTheAppointmentsAsTheStoredFileHoldsThem)
{
    // The text covers the edges: a line before the first header, an empty line inside an
    // appointment and a last line without a line end.
    std::string const text = "a line before any header\r\n@01-05-20263\r\nSwim\r\n\r\n@12-25-2026:\r\nParty\r\nat 8";
    console::LineSource stored {std::make_unique<console::MemoryBytes>(text)};
    std::vector<std::uint64_t> expected;
    for (StoredAppointment const& appointment : readStoredFile(stored).appointments)
        expected.push_back(appointments::fingerprintOf(appointment));
    // A second source over the same text, since the first has been read to its end.
    console::LineSource lines {std::make_unique<console::MemoryBytes>(text)};
    EXPECT_EQ(appointmentFingerprints(lines), expected);
    // Without this, two empty results would also count as equal. The line before the first header
    // must not add a third.
    EXPECT_EQ(expected.size(), 2u);
}

}

}
