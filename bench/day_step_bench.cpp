// One day step (N through the finished panel listing) against a plain pass
// that reads the same DATEDATA.DAT and counts its lines; then the peak memory
// and the start-up time of the headless program over the same files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "quiet_appointments.h"
#include "session/dispatch.h"
#include "session/main_screen.h"
#include "session/start.h"
#include "support/program_run.h"

namespace {

// These must match the Arg values registered below, since main rebuilds the benchmark names from
// them.
constexpr int sizes[] = {100, 10'000, 100'000};

// Makes the directory for a size on first use and keeps it until the program ends. Benchmark
// functions are entered several times while the library settles the iteration count, so the file
// is not written anew each time, and main's later runs reuse it.
testing_support::TempDir& directoryFor(int count)
{
    static std::map<int, std::unique_ptr<testing_support::TempDir>> directories;
    auto& directory = directories[count];
    if (!directory) {
        directory = std::make_unique<testing_support::TempDir>();
        directory->write("DATEDATA.DAT", quietAppointments(count));
    }
    return *directory;
}

void dayStep(benchmark::State& state)
{
    testing_support::TempDir& directory = directoryFor(static_cast<int>(state.range(0)));
    console::Screen screen;
    // No keys are scripted, because the loop hands its commands straight to the dispatcher.
    testing_support::ScriptedKeys keys {std::vector<console::Key> {}};
    testing_support::FixedClock clock {"12-22-2026"};
    platform::PosixFiles files {directory.path()};
    handover::PosixPrograms programs;
    session::Session session {{screen, keys, clock, files, programs}};
    session::startProgram(session);
    for (auto _ : state) {
        session::dispatchCommand(session, "N");
        session::showShownDate(session);
        // Keeps the steps in December, where quietAppointments puts nothing: from 22 December nine
        // steps reach the 31st and the tenth leaves the month. The extra command is inside the
        // timed loop.
        if (session.state.calendar.shownMonth != 12)
            session::dispatchCommand(session, "T");
    }
}

void countLines(benchmark::State& state)
{
    std::string const path = (directoryFor(static_cast<int>(state.range(0))) / "DATEDATA.DAT").string();
    // Allocated outside the loop, so only opening, reading, counting and closing are timed.
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        int const file = ::open(path.c_str(), O_RDONLY);
        std::size_t lines = 0;
        ssize_t got;
        while ((got = ::read(file, buffer.data(), buffer.size())) > 0)
            lines += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + got, '\n'));
        ::close(file);
        // Keeps the compiler from dropping the count, which nothing else uses.
        benchmark::DoNotOptimize(lines);
    }
}

BENCHMARK(dayStep)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(countLines)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of every run by name.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        // Times are in the unit each benchmark was registered with, microseconds here. A later run
        // of the same name replaces the earlier one.
        for (Run const& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

struct ChildFigures {
    double seconds;
    long peakKilobytes;
};

// Runs the headless program in the directory with the keys on its input.
ChildFigures runHeadless(testing_support::TempDir const& directory, std::string const& keys)
{
    std::string const input = (directory / "keys").string();
    directory.write("keys", keys);
    // The clock starts after the key file is written and stops once the child has ended, so fork,
    // exec and exit are all counted.
    auto const start = std::chrono::steady_clock::now();
    pid_t const child = ::fork();
    if (child == 0) {
        ::chdir(directory.path().c_str());
        int const in = ::open(input.c_str(), O_RDONLY);
        int const none = ::open("/dev/null", O_WRONLY);
        ::dup2(in, 0);
        ::dup2(none, 1);
        ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "--headless", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // wait4 reports this child alone, whereas RUSAGE_CHILDREN would give the largest peak among
    // all children so far. On Linux ru_maxrss is in kilobytes.
    rusage usage {};
    ::wait4(child, &status, 0, &usage);
    std::chrono::duration<double> const elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), usage.ru_maxrss};
}

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nday step / line count:\n");
    for (int size : sizes) {
        // Size 10000 gives "/10000", hence the name "dayStep/10000".
        std::string const suffix = "/" + std::to_string(size);
        double const step = reporter.times["dayStep" + suffix];
        // A benchmark left out by a command-line filter reads as 0 here, and the check below then
        // skips the line instead of dividing by zero.
        double const count = reporter.times["countLines" + suffix];
        if (count > 0)
            std::printf("  %7d appointments: %9.1f us / %9.1f us = %.2f\n", size, step, count, step / count);
    }
    std::printf("\nheadless program, 200 day steps:\n");
    for (int size : sizes) {
        ChildFigures const figures = runHeadless(directoryFor(size), std::string(200, 'N'));
        std::printf("  %7d appointments: peak memory %ld kB\n", size, figures.peakKilobytes);
    }
    double total = 0;
    constexpr int starts = 20;
    // With no keys the input is at its end from the start. A total of 0.5 seconds over 20 starts
    // prints as 25.00 ms.
    for (int i = 0; i < starts; ++i)
        total += runHeadless(directoryFor(100), "").seconds;
    std::printf("\nstart-up to the finished main screen (headless, 100 appointments): %.2f ms\n",
        1000 * total / starts);
}
