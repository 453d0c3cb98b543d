// Adding to a DATEDATA.DAT of 10,000, 100,000 and 1,000,000 appointments: one
// new appointment (the entry's append) and 1,000 after reading every line (the
// import's append, which first looks for the appointments already there).
// Both write the file anew through a replacement file, so a signal leaves the
// old file or the whole new one; against them, the same bytes written at the
// end of the file in place and flushed, which a signal can cut.
// importProgram runs the built program's --import of 1,000 weekly events from
// its start to its end, for the whole cost of an import. After each pass the
// file is cut back to its size, untimed.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix_files.h"
#include "quiet_appointments.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/weekly_events.h"

namespace {

std::string const oneAppointment = "@12-22-2026:\r\nNew appointment\r\nsecond line of it\r\n\r\n";

std::string manyAppointments(int count)
{
    std::string added;
    for (int number = 0; number < count; ++number)
        added += oneAppointment;
    return added;
}

struct Calendar {
    explicit Calendar(int count)
    {
        std::ofstream {path, std::ios::binary} << quietAppointments(count);
        size = std::filesystem::file_size(path);
    }
    void cutBack() const { std::filesystem::resize_file(path, size); }

    testing_support::TempDir directory;
    std::filesystem::path path = directory / "DATEDATA.DAT";
    std::uintmax_t size = 0;
    platform::PosixFiles files {directory.path()};
};

void inPlace(std::filesystem::path const& path, std::string const& added)
{
    int const file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (::write(file, added.data(), added.size()) != static_cast<ssize_t>(added.size()) || ::fsync(file) < 0)
        std::abort();
    ::close(file);
}

void addOne(benchmark::State& state)
{
    Calendar calendar {static_cast<int>(state.range(0))};
    for (auto _ : state) {
        calendar.files.appendLines("DATEDATA.DAT", oneAppointment);
        state.PauseTiming();
        calendar.cutBack();
        state.ResumeTiming();
    }
}

void addOneInPlace(benchmark::State& state)
{
    Calendar calendar {static_cast<int>(state.range(0))};
    for (auto _ : state) {
        inPlace(calendar.path, oneAppointment);
        state.PauseTiming();
        calendar.cutBack();
        state.ResumeTiming();
    }
}

void importThousand(benchmark::State& state)
{
    Calendar calendar {static_cast<int>(state.range(0))};
    std::string const added = manyAppointments(1000);
    for (auto _ : state) {
        calendar.files.appendAfterReading("DATEDATA.DAT", [&](console::LineSource& lines) {
            while (lines.nextLine()) { }
            return added;
        });
        state.PauseTiming();
        calendar.cutBack();
        state.ResumeTiming();
    }
}

void importThousandInPlace(benchmark::State& state)
{
    Calendar calendar {static_cast<int>(state.range(0))};
    std::string const added = manyAppointments(1000);
    for (auto _ : state) {
        auto lines = calendar.files.readLines("DATEDATA.DAT");
        while (lines->nextLine()) { }
        inPlace(calendar.path, added);
        state.PauseTiming();
        calendar.cutBack();
        state.ResumeTiming();
    }
}

void importProgram(benchmark::State& state)
{
    Calendar calendar {static_cast<int>(state.range(0))};
    std::ofstream {calendar.directory / "events.ics", std::ios::binary} << testing_support::weeklyEvents(1000);
    std::vector<std::string> const command {DAYWISE_BINARY, "--import", "events.ics"};
    for (auto _ : state) {
        if (testing_support::runProgram(command, calendar.directory.path()).status != 0)
            std::abort();
        state.PauseTiming();
        calendar.cutBack();
        state.ResumeTiming();
    }
}

}

BENCHMARK(addOne)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(addOneInPlace)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(importThousand)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(importThousandInPlace)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK(importProgram)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
