// A sync of 10,000 appointments with a vdir of their 10,000 files in which
// nothing changed, against one iCalendar export of the same DATEDATA.DAT:
// both the built program, started afresh each time, its output to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "quiet_appointments.h"
#include "support/temp_dir.h"

namespace {

constexpr int appointmentCount = 10'000;

// The appointments, synced once, so the folder holds a file for each and
// the state knows them all.
testing_support::TempDir const& syncedDirectory();

int runDaywise(testing_support::TempDir const& directory, char const* mode, char const* folder)
{
    pid_t const child = ::fork();
    if (child == 0) {
        int const null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        if (::chdir(directory.path().c_str()) < 0)
            ::_exit(126);
        ::execl(DAYWISE_BINARY, DAYWISE_BINARY, mode, folder, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

testing_support::TempDir const& syncedDirectory()
{
    static testing_support::TempDir const directory;
    static bool const synced = [] {
        directory.write("DATEDATA.DAT", quietAppointments(appointmentCount));
        return runDaywise(directory, "--sync", "cal") == 0;
    }();
    if (!synced)
        std::abort();
    return directory;
}

void unchangedSync(benchmark::State& state)
{
    testing_support::TempDir const& directory = syncedDirectory();
    for (auto _ : state)
        if (runDaywise(directory, "--sync", "cal") != 0)
            state.SkipWithError("the sync failed");
}

void calendarExport(benchmark::State& state)
{
    testing_support::TempDir const& directory = syncedDirectory();
    for (auto _ : state)
        if (runDaywise(directory, "--ics", nullptr) != 0)
            state.SkipWithError("the export failed");
}

}

BENCHMARK(unchangedSync)->Unit(benchmark::kMillisecond);
BENCHMARK(calendarExport)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
