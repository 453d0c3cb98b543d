#include <gtest/gtest.h>

#include "support/child_process.h"

namespace {

// Runs one scenario of tests/sync_peers/sync_peers.py, which starts its own
// Radicale on a free localhost port, pairs a vdir with it through vdirsyncer,
// plays a phone with python3-caldav, reads the vdir with khal, and stops the
// server at its end.
void runScenario(std::string const& scenario)
{
    testing_support::Finished const run = testing_support::runProgram(
        {"timeout", "180", "/usr/bin/python3", DAYWISE_SOURCE_DIR "/tests/sync_peers/sync_peers.py", DAYWISE_BINARY,
            scenario},
        DAYWISE_SOURCE_DIR);
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
}

TEST(SyncPeers, EveryKindAddedInDaywiseReachesTheServerAndAnErasedOneLeavesIt)
{
    runScenario("every_kind_reaches_the_server");
}

TEST(SyncPeers, EventsMadeOnThePhoneArriveChangeAndGo)
{
    runScenario("phone_events_arrive_change_and_go");
}

TEST(SyncPeers, AnEventTheFileCannotHoldStaysOnTheServerUntouched)
{
    runScenario("what_cannot_be_held_stays");
}

TEST(SyncPeers, AnAppointmentChangedOnBothSidesIsKeptTwiceAndReported)
{
    runScenario("changed_on_both_sides_is_kept_twice");
}

TEST(SyncPeers, KilledSyncsOfAThousandChangesLoseNothingAndDoubleNothing)
{
    runScenario("kills_lose_nothing");
}

TEST(SyncPeers, ADeletedStateFileErasesNothing)
{
    runScenario("a_lost_state_erases_nothing");
}

}
