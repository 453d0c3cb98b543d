// The window's costs: painting the picture into its frame, a whole redraw on
// SDL's offscreen driver with the software renderer, and the built daywise
// idling in a real window for 10 s (this one needs a display: run the
// benchmark under xvfb-run).
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frontends/loading/window_loader.h"
#include "frontends/window/argb_frame.h"
#include "frontends/window/window_frontend.h"
#include "support/program_run.h"

namespace {

using frontends::window::WindowFrontend;

// The main screen of a first start, as a picture to paint.
console::Screen const& mainScreen()
{
    static testing_support::ProgramRun program;
    static bool const started = (program.run(""), true);
    benchmark::DoNotOptimize(started);
    return program.screen;
}

void paintFrame(benchmark::State& state)
{
    std::vector<std::uint32_t> frame(console::Screen::width * console::Screen::height);
    for (auto _ : state) {
        frontends::window::paintFrame(mainScreen(), frontends::window::ArgbFrame {frame.data(), frame.size()});
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(paintFrame)->Unit(benchmark::kMicrosecond);

// One changed picture shown: painted, uploaded, scaled and presented.
void redraw(benchmark::State& state)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    WindowFrontend window {static_cast<int>(state.range(0))};
    console::Screen screen = mainScreen();
    SDL_Event key {};
    key.type = SDL_TEXTINPUT;
    key.text.text[0] = 'N';
    int background = 0;
    for (auto _ : state) {
        screen.setPalette(0, background++ % 64);
        SDL_PushEvent(&key);
        benchmark::DoNotOptimize(window.waitKey(screen));
    }
}
BENCHMARK(redraw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Context switches of all the process's threads, and its CPU time in ms.
struct Costs {
    long switches = 0;
    double cpuMs = 0;
};

Costs costsOf(pid_t child)
{
    Costs costs;
    std::string const process = "/proc/" + std::to_string(child);
    for (auto const& task : std::filesystem::directory_iterator {process + "/task"}) {
        std::ifstream status {task.path() / "status"};
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                costs.switches += std::stol(line.substr(line.find(':') + 1));
    }
    std::ifstream stat {process + "/stat"};
    std::string const text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields {text.substr(text.rfind(')') + 2)};
    std::vector<std::string> values {std::istream_iterator<std::string> {fields}, {}};
    long const ticks = std::stol(values[11]) + std::stol(values[12]);  // utime, stime
    costs.cpuMs = 1000.0 * static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    return costs;
}

void idleTenSeconds(benchmark::State& state)
{
    if (!frontends::loading::displayNamed()) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    testing_support::TempDir dir;
    for (auto _ : state) {
        pid_t const child = ::fork();
        if (child == 0) {
            ::execl(DAYWISE_BINARY, "daywise", "--window", "--scale", "1", "-C", dir.path().c_str(),
                static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::seconds {3});
        Costs const before = costsOf(child);
        std::this_thread::sleep_for(std::chrono::seconds {10});
        Costs const after = costsOf(child);
        ::kill(child, SIGTERM);
        int status = 0;
        ::waitpid(child, &status, 0);
        state.counters["wake_ups"] = static_cast<double>(after.switches - before.switches);
        state.counters["cpu_ms"] = after.cpuMs - before.cpuMs;
        state.counters["exit_status"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}
BENCHMARK(idleTenSeconds)->Iterations(1)->Unit(benchmark::kSecond);

}

BENCHMARK_MAIN();
