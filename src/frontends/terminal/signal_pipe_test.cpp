/*
 * Checks the order rule between stops and continues, first on plain lists of signals and then with
 * signals the process raises on itself and reads back through the pipe.
 */
#include "frontends/terminal/signal_pipe.h"

#include <gtest/gtest.h>

namespace frontends::terminal {
namespace {

TEST(SignalPipe, AContinueCancelsTheStopsCaughtBeforeIt)
{
    struct Case {
        std::vector<int> caught;
        std::vector<int> kept;
    };
    Case const cases[] {
        {{SIGTSTP}, {SIGTSTP}},
        {{SIGTSTP, SIGCONT}, {SIGCONT}},
        {{SIGTSTP, SIGWINCH, SIGTSTP, SIGCONT}, {SIGWINCH, SIGCONT}},
        {{SIGCONT, SIGTSTP}, {SIGCONT, SIGTSTP}},
        {{SIGTSTP, SIGCONT, SIGTSTP}, {SIGCONT, SIGTSTP}},
        {{SIGWINCH, SIGWINCH}, {SIGWINCH, SIGWINCH}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(withoutCancelledStops(c.caught), c.kept) << testing::PrintToString(c.caught);
}

TEST(SignalPipe, TakesTheSignalsCaughtAndTellsOfAContinueSinceTheTake)
{
    // While this object lives its handlers catch the signals, so raising SIGTSTP does not stop the
    // test; raise returns after the handler has run, so take finds the bytes at once.
    SignalPipe pipe;
    ::raise(SIGTSTP);
    ::raise(SIGCONT);
    EXPECT_EQ(pipe.take(), std::vector<int> {SIGCONT});
    EXPECT_FALSE(pipe.continuedSinceTake());
    EXPECT_TRUE(pipe.take().empty());

    ::raise(SIGTSTP);
    EXPECT_EQ(pipe.take(), std::vector<int> {SIGTSTP});
    ::raise(SIGWINCH);
    EXPECT_FALSE(pipe.continuedSinceTake());
    ::raise(SIGCONT);
    // True although the byte is still unread: the handler has already raised its count.
    EXPECT_TRUE(pipe.continuedSinceTake());
    EXPECT_EQ(pipe.take(), (std::vector<int> {SIGWINCH, SIGCONT}));
    EXPECT_FALSE(pipe.continuedSinceTake());
}

}
}
