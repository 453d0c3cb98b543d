#include <gtest/gtest.h>

#include <malloc.h>

#include <random>

#include "support/program_run.h"

using testing_support::ProgramRun;
using testing_support::ScriptedKeys;

namespace {

// A script of about a million keys: calendar keys, with the setup menu, the
// scheme prompt and G in between.
std::vector<console::Key> longScript(std::size_t length)
{
    std::mt19937 random {42};
    std::vector<std::string> const pieces {"N", "n", " ", "P", "b", "U", "D", "5", "6", "T", "x", "S\x1b", "SCq\x1b",
        "G7\r1999\r", "G0\r", "Gx\r2\r0\r"};
    std::string bytes;
    while (bytes.size() < length)
        bytes += pieces[random() % pieces.size()];
    return testing_support::keyScript(bytes);
}

}

// However long the program runs, every wait for a key happens at the same
// small stack depth and the heap does not grow.
TEST(LongSession, AMillionKeysRunInConstantStackAndMemory)
{
    ProgramRun program;
    program.dir.write("DATEDATA.DAT", "@12-05-19947\r\nweekdays\r\n\r\n@07-04-1994:\r\nsummer\r\n\r\n");
    ScriptedKeys keys {longScript(1'000'000)};
    std::size_t constexpr settled = 10'000;
    std::uintptr_t deepestEarly = UINTPTR_MAX;
    std::uintptr_t deepestLate = UINTPTR_MAX;
    std::size_t heapEarly = 0;
    keys.onWait = [&](console::Screen const&) {
        int marker = 0;
        auto const depth = reinterpret_cast<std::uintptr_t>(&marker);
        if (keys.waits() <= settled)
            deepestEarly = std::min(deepestEarly, depth);
        else
            deepestLate = std::min(deepestLate, depth);
        if (keys.waits() == settled)
            heapEarly = mallinfo2().uordblks;
    };
    program.run(keys);
    EXPECT_GT(keys.waits(), 900'000u);
    EXPECT_GE(deepestLate, deepestEarly) << "the stack went deeper after " << settled << " keys";
    std::size_t const heapLate = mallinfo2().uordblks;
    EXPECT_LT(heapLate, heapEarly + 64 * 1024) << "the heap grew from " << heapEarly << " to " << heapLate;
}
