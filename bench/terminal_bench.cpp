// The terminal front end through a pseudo-terminal of 80 x 43: the bytes sent
// for the first picture and for one day step, the time to the finished frame,
// and what ten idle seconds cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frontends/terminal/frame_painter.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::TempDir;

// n single-day appointments spread over January to November, so that the
// day panel reads all of them and lists none for a December day.
std::string appointments(int count)
{
    std::string file;
    for (int i = 0; i < count; ++i) {
        char header[16];
        std::snprintf(header, sizeof header, "@%02d-%02d-2026:", 1 + i % 11, 1 + i % 28);
        file += std::string(header) + "\r\nAppointment number " + std::to_string(i) + "\r\n\r\n";
    }
    return file;
}

// daywise started in a directory of its own on a pseudo-terminal.
class PtyRun {
public:
    // With 24-bit colour, or the 256 colours of xterm-256color.
    explicit PtyRun(int appointmentCount, bool directColour = false)
    {
        dir_.write("DATEDATA.DAT", appointments(appointmentCount));
        winsize size {};
        size.ws_row = 43;
        size.ws_col = 80;
        started_ = Clock::now();
        child_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            ::setenv("TERM", "xterm-256color", 1);
            if (directColour)
                ::setenv("COLORTERM", "truecolor", 1);
            else
                ::unsetenv("COLORTERM");
            ::setenv("LANG", "C.UTF-8", 1);
            ::execl(DAYWISE_BINARY, "daywise", "-C", dir_.path().c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~PtyRun()
    {
        ::kill(child_, SIGTERM);
        drain();
        ::waitpid(child_, nullptr, 0);
        ::close(master_);
    }

    // Reads until the terminal has been quiet for a while: the bytes read and
    // the time from `from` to the last of them.
    std::pair<std::size_t, double> drain(Clock::time_point from = {})
    {
        std::size_t bytes = 0;
        Clock::time_point last = from;
        char buffer[65536];
        pollfd wait {master_, POLLIN, 0};
        while (::poll(&wait, 1, 300) > 0) {
            ssize_t const got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0)
                break;
            bytes += static_cast<std::size_t>(got);
            last = Clock::now();
        }
        return {bytes, std::chrono::duration<double, std::milli>(last - from).count()};
    }
    std::pair<std::size_t, double> firstFrame() { return drain(started_); }
    std::pair<std::size_t, double> key(char key)
    {
        Clock::time_point const sent = Clock::now();
        [[maybe_unused]] ssize_t const written = ::write(master_, &key, 1);
        return drain(sent);
    }

    // Voluntary and involuntary context switches so far, and user plus system CPU time in ms.
    std::pair<long, double> wakeUpsAndCpu() const
    {
        std::ifstream status {"/proc/" + std::to_string(child_) + "/status"};
        long switches = 0;
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                switches += std::stol(line.substr(line.find(':') + 1));
        std::ifstream stat {"/proc/" + std::to_string(child_) + "/stat"};
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields {text.substr(text.rfind(')') + 2)};
        std::string field;
        long ticks = 0;
        for (int number = 3; number <= 15 && fields >> field; ++number)
            if (number == 14 || number == 15)
                ticks += std::stol(field);
        return {switches, 1000.0 * static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK))};
    }

private:
    TempDir dir_;
    int master_ = -1;
    pid_t child_ = -1;
    Clock::time_point started_;
};

void startAndDayStep(benchmark::State& state)
{
    for (auto _ : state) {
        PtyRun run {static_cast<int>(state.range(0)), state.range(1) != 0};
        auto const [startBytes, firstFrameMs] = run.firstFrame();
        auto const [stepBytes, stepMs] = run.key('N');
        state.counters["startup_bytes"] = static_cast<double>(startBytes);
        state.counters["first_frame_ms"] = firstFrameMs;
        state.counters["day_step_bytes"] = static_cast<double>(stepBytes);
        state.counters["key_to_frame_ms"] = stepMs;
    }
}
// Arguments: the number of appointments, and 1 for 24-bit colour.
BENCHMARK(startAndDayStep)
    ->Args({100, 0})
    ->Args({100000, 0})
    ->Args({100, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void idleTenSeconds(benchmark::State& state)
{
    for (auto _ : state) {
        PtyRun run {100};
        run.firstFrame();
        auto const [switchesBefore, cpuBefore] = run.wakeUpsAndCpu();
        std::this_thread::sleep_for(std::chrono::seconds {10});
        auto const [switchesAfter, cpuAfter] = run.wakeUpsAndCpu();
        state.counters["wake_ups"] = static_cast<double>(switchesAfter - switchesBefore);
        state.counters["cpu_ms"] = cpuAfter - cpuBefore;
    }
}
BENCHMARK(idleTenSeconds)->Iterations(1)->Unit(benchmark::kSecond);

// The cost of working out one whole frame of the main screen in-process (as
// after a resize or a palette change), in 256 colours, 24-bit colour and
// without colours.
void paintWholeFrame(benchmark::State& state)
{
    using frontends::terminal::ColorDepth;
    testing_support::ProgramRun run;
    run.dir.write("DATEDATA.DAT", appointments(100));
    run.run("");
    frontends::terminal::TerminalCodes codes;
    codes.depth = static_cast<ColorDepth>(state.range(0));
    codes.moveTo = [](int row, int column) {
        return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
    };
    codes.foreground = [](int index) { return "\x1b[38;5;" + std::to_string(index) + "m"; };
    codes.background = [](int index) { return "\x1b[48;5;" + std::to_string(index) + "m"; };
    frontends::terminal::FramePainter painter {codes};
    std::size_t bytes = 0;
    for (auto _ : state) {
        painter.forget();
        bytes = painter.paint(run.screen, 0, 0).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["frame_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(paintWholeFrame)
    ->Arg(static_cast<int>(frontends::terminal::ColorDepth::Indexed256))
    ->Arg(static_cast<int>(frontends::terminal::ColorDepth::Direct))
    ->Arg(static_cast<int>(frontends::terminal::ColorDepth::None))
    ->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
