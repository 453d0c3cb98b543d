// The whole program in-process: a random set of the three files, a random
// date on the clock and a random key stream. Launcher entries start nothing.
// Whatever happens, the run ends, COLORS.DAT holds five usable colours and no
// temporary file of a rewrite is left behind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "calendar/month_facts.h"
#include "colours/color_file.h"
#include "platform/posix_files.h"
#include "session/driver.h"
#include "support/fixed_clock.h"
#include "support/refusing_programs.h"
#include "support/scratch_dir.h"
#include "support/scripted_keys.h"

namespace {

constexpr char const* dataFiles[] {"DATEDATA.DAT", "COLORS.DAT", "LAUNCH.DAT"};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

std::string twoDigits(int value)
{
    return std::string {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// A date the system clock could give, "mm-dd-yyyy".
std::string clockDate(FuzzedDataProvider& data)
{
    int const year = data.ConsumeIntegralInRange(1901, 2099);
    int const month = data.ConsumeIntegralInRange(1, 12);
    int const day = data.ConsumeIntegralInRange(1, calendar::monthFacts(year, month).length);
    return twoDigits(month) + "-" + twoDigits(day) + "-" + std::to_string(year);
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    FuzzedDataProvider data {bytes, size};
    testing_support::ScratchDir const& dir = testing_support::ScratchDir::instance();
    dir.clear();
    for (char const* name : dataFiles) {
        std::string const content = data.ConsumeRandomLengthString(4096);
        // A file is missing when the input says so.
        if (data.ConsumeBool())
            dir.write(name, content);
    }
    testing_support::FixedClock clock {clockDate(data)};
    std::string const keyBytes = data.ConsumeRemainingBytesAsString();

    console::Screen screen;
    testing_support::ScriptedKeys keys {keyBytes};
    platform::PosixFiles files {dir.path()};
    testing_support::RefusingPrograms programs;
    session::Session session {{screen, keys, clock, files, programs}};
    session::Outcome const outcome = session::run(session);
    check(outcome.status == 0 || outcome.status == 1);
    check(outcome.program.empty());

    std::string const colors = dir.read(colours::colorFileName);
    check(colours::colorFileContent(colours::readColorFile(*files.readLines(colours::colorFileName)).slots) == colors);
    for (auto const& name : {std::string {"COLORS.DAT"}, std::string {"DATEDATA.DAT"}})
        check(dir.listing().find("." + name + ".") == std::string::npos);
    return 0;
}
