/*
 * Checks that written state reads back equal and sorted by name, and that damaged text gives none,
 * even when good entries come before the damage.
 */
#include <gtest/gtest.h>

#include "sync/sync_state.h"

namespace syncing {

namespace {

TEST(SyncState, ReadsBackWhatItWritesAndTakesNothingDamaged)
{
    // Already in name order, as readState returns them; the second entry covers a missing
    // appointment, size zero and a negative time.
    std::vector<StateEntry> const entries {
        {"0123456789abcdef@daywise", "0123456789abcdef@daywise.ics", 0x0123456789abcdefu, 0xfedcba9876543210u, 312,
            1798240450811364452},
        {"rent@example.org", "rent.ics", std::nullopt, 7, 0, -5},
    };
    std::string const text = stateText(entries);
    EXPECT_EQ(readState(text), entries);
    EXPECT_EQ(readState(stateText({})), std::vector<StateEntry> {});
    std::optional<std::vector<StateLine>> const lines = readStateLines(text);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[1].fileName, "rent.ics");
    EXPECT_EQ((*lines)[1].modified, -5);
    // Read in name order, whatever order a hand left it in.
    EXPECT_EQ(readState(stateText({entries[1], entries[0]})), entries);
    // The lines added to good text each break one rule: too few fields, a bad fingerprint, an
    // empty uid, a file name used twice.
    std::string const damaged[] {
        "",
        text.substr(0, text.size() - 1),
        "daywise vdir sync state 2\n",
        text + "x\ty\t-\t1\t2\n",
        text + "x\ty\tnot hex\t1\t2\t3\n",
        text + "\ty\t-\t1\t2\t3\n",
        text + "another@example.org\trent.ics\t-\t1\t2\t3\n",
    };
    for (std::string const& bad : damaged)
        EXPECT_EQ(readState(bad), std::nullopt) << bad;
}

}

}
