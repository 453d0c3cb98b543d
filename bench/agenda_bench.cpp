// The agenda and the iCalendar export over files of 100,000 appointments (the
// day-step benchmark's, where none falls on the day, and a busy mix), against
// grep -c of the same file: each run is a whole program started with
// its output thrown away, so start-up counts as well as the pass over the file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "quiet_appointments.h"
#include "quiet_run.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

constexpr int appointmentCount = 100000;

// Kinds in about the mix a long-used file holds: mostly single days, then
// weekly ones, a few every-weekday, weekend and to-do items.
char kindOf(int number)
{
    int const pick = number % 20;
    if (pick < 9)
        return ':';
    if (pick < 16)
        return static_cast<char>('0' + number % 7);
    return "7789"[pick - 16];
}

std::string busyAppointments()
{
    std::string file;
    for (int number = 0; number < appointmentCount; ++number) {
        char header[16];
        std::snprintf(header, sizeof header, "@%02d-%02d-2026%c", 1 + number % 12, 1 + number % 28, kindOf(number));
        file += header;
        file += "\r\n";
        for (int line = 0; line <= number % 3; ++line)
            file += "Appointment " + std::to_string(number) + ", line " + std::to_string(line) + " of its text\r\n";
        file += "\r\n";
    }
    return file;
}

// The data directory of every run, made once.
struct DataDirectory {
    explicit DataDirectory(std::string const& content) { directory.write("DATEDATA.DAT", content); }
    testing_support::TempDir directory;
};

testing_support::TempDir const& dataDirectory()
{
    static DataDirectory const data {busyAppointments()};
    return data.directory;
}

testing_support::TempDir const& quietDirectory()
{
    static DataDirectory const data {quietAppointments(appointmentCount)};
    return data.directory;
}

// Runs a program with its standard output on /dev/null and waits for it.
void runOrSkip(benchmark::State& state, std::vector<std::string> const& arguments)
{
    rusage usage {};
    if (!runQuietly(arguments, environ, usage))
        state.SkipWithError(("cannot run " + arguments[0]).c_str());
}

void runEach(benchmark::State& state, std::vector<std::string> const& arguments)
{
    for (auto _ : state)
        runOrSkip(state, arguments);
}

std::string const directory = dataDirectory().path().string();

void agendaOneDay(benchmark::State& state)
{
    runEach(state, {DAYWISE_BINARY, "-C", directory, "--agenda", "--date", "06-15-2026"});
}

void agendaOneWeek(benchmark::State& state)
{
    runEach(state, {DAYWISE_BINARY, "-C", directory, "--agenda", "--date", "06-15-2026", "--days", "7"});
}

void calendarExport(benchmark::State& state)
{
    runEach(state, {DAYWISE_BINARY, "-C", directory, "--ics"});
}

// Start-up alone: the share of every run above that no pass over the file can save.
void programStart(benchmark::State& state)
{
    runEach(state, {DAYWISE_BINARY, "--version"});
}

// grep exits with 1 when nothing matches; every appointment starts with "@".
void grepCount(benchmark::State& state)
{
    runEach(state, {"grep", "-c", "^@", (dataDirectory() / "DATEDATA.DAT").string()});
}

void agendaQuietDay(benchmark::State& state)
{
    runEach(state, {DAYWISE_BINARY, "-C", quietDirectory().path().string(), "--agenda", "--date", "12-22-2026"});
}

void grepCountQuiet(benchmark::State& state)
{
    runEach(state, {"grep", "-c", "^@", (quietDirectory() / "DATEDATA.DAT").string()});
}

}

BENCHMARK(agendaQuietDay)->Unit(benchmark::kMillisecond);
BENCHMARK(grepCountQuiet)->Unit(benchmark::kMillisecond);
BENCHMARK(agendaOneDay)->Unit(benchmark::kMillisecond);
BENCHMARK(grepCount)->Unit(benchmark::kMillisecond);
BENCHMARK(programStart)->Unit(benchmark::kMillisecond);
BENCHMARK(agendaOneWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(calendarExport)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
