// Erasing one appointment from a file of 10,000, 100,000 and 1,000,000
// appointments, against a plain copy of the same file: read it in blocks and
// write it to a new file beside it, flushed to disk and renamed over the old
// one, as the erase does. The erase's write-back is the same streamed pass
// with the lines sorted into kept and dropped. Peak memory is the largest
// resident size during the timed passes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "appointments/erase_rules.h"
#include "platform/posix_files.h"
#include "support/temp_dir.h"

namespace {

std::string appointment(int number)
{
    char header[16];
    std::snprintf(header, sizeof header, "@%02d-%02d-2026%c", 1 + number % 12, 1 + number % 28,
        number % 2 ? ':' : static_cast<char>('0' + number % 10));
    std::string text = std::string {header} + "\r\n";
    for (int line = 0; line <= number % 3; ++line)
        text += "Appointment " + std::to_string(number) + ", line " + std::to_string(line) + "\r\n";
    return text + "\r\n";
}

// Written a block at a time, so the file is never held whole.
void writeAppointments(std::string const& path, int count)
{
    std::ofstream file {path, std::ios::binary};
    std::string block;
    for (int number = 0; number < count; ++number) {
        block += appointment(number);
        if (block.size() > 1 << 16) {
            file << block;
            block.clear();
        }
    }
    file << block;
}

// Lets the peak resident size start again from the present one.
void resetPeakMemory()
{
    std::ofstream {"/proc/self/clear_refs"} << "5";
}

double peakMemoryKiB()
{
    std::ifstream status {"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6));
    return 0;
}

void plainCopy(std::string const& from, std::string const& to)
{
    int const input = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    int const output = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    static char buffer[1 << 16];
    for (ssize_t got; (got = ::read(input, buffer, sizeof buffer)) > 0;)
        if (::write(output, buffer, static_cast<std::size_t>(got)) != got)
            std::abort();
    ::fsync(output);
    ::close(output);
    ::close(input);
    std::rename(to.c_str(), from.c_str());
}

void eraseOne(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    testing_support::TempDir const directory;
    writeAppointments((directory / "DATEDATA.DAT").string(), count);
    platform::PosixFiles files {directory.path()};
    // The middle appointment goes and is put back at the end, untimed, so
    // every pass erases one from a file of the same size.
    int const chosen = count / 2;
    resetPeakMemory();
    for (auto _ : state) {
        appointments::AppointmentRemoval removal {static_cast<float>(chosen)};
        files.rewriteKeepingIf(
            "DATEDATA.DAT", [&](std::string_view line) { return removal.keeps(line); }, [] { return true; });
        state.PauseTiming();
        files.appendLines("DATEDATA.DAT", appointment(chosen));
        state.ResumeTiming();
    }
    state.counters["peakKiB"] = peakMemoryKiB();
    state.SetBytesProcessed(
        state.iterations() * static_cast<long>(std::filesystem::file_size(directory / "DATEDATA.DAT")));
}

void copyWhole(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    testing_support::TempDir const directory;
    std::string const path = (directory / "DATEDATA.DAT").string();
    writeAppointments(path, count);
    resetPeakMemory();
    for (auto _ : state)
        plainCopy(path, (directory / "copy").string());
    state.counters["peakKiB"] = peakMemoryKiB();
    state.SetBytesProcessed(state.iterations() * static_cast<long>(std::filesystem::file_size(path)));
}

}

BENCHMARK(eraseOne)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(copyWhole)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
