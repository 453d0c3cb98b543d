// daywise --agenda against cat of the same file, the floor of any program that
// reads it: 100 appointments (about 5 KB) and 100,000 (about 5 MB, 20,000 of
// them on the printed day). The two programs run in turn, output to
// /dev/null, in LC_ALL=C.UTF-8, and the medians of their wall times are
// compared, of wall time and of the CPU time (user and system) of each run.
// Programs given as arguments (an older build, say) are run in place of the
// built one, each in its turn.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "quiet_run.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

// Every fifth appointment falls on 26 December 2026, the others on days of
// 2025; one to three lines of text each.
std::string appointments(int count)
{
    std::string file;
    for (int number = 0; number < count; ++number) {
        char header[32];
        if (number % 5 == 0)
            std::snprintf(header, sizeof header, "@12-26-2026:\r\n");
        else
            std::snprintf(header, sizeof header, "@%02d-%02d-2025:\r\n", 1 + number % 12, 1 + number % 28);
        file += header;
        int const lines = 1 + (number % 5 == 0 && number % 3 != 0) + (number % 7 == 0);
        for (int line = 0; line < lines; ++line)
            file += "Meeting " + std::to_string(number) + " about item " + std::to_string(line) + " of it\r\n";
        file += "\r\n";
    }
    return file;
}

struct Times {
    std::vector<double> wall;
    std::vector<double> cpu;
};

double milliseconds(timeval time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Runs the program once, its output thrown away, and keeps its times.
void run(std::vector<std::string> const& arguments, std::vector<char*> const& environment, Times& times)
{
    auto const start = std::chrono::steady_clock::now();
    rusage usage {};
    if (!runQuietly(arguments, environment.data(), usage)) {
        std::fprintf(stderr, "cannot run %s\n", arguments[0].c_str());
        std::exit(1);
    }
    auto const end = std::chrono::steady_clock::now();
    times.wall.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    times.cpu.push_back(milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void compare(std::vector<std::string> const& programs, int count, int rounds, std::vector<char*> const& environment)
{
    testing_support::TempDir directory;
    directory.write("DATEDATA.DAT", appointments(count));
    std::vector<std::vector<std::string>> commands;
    for (std::string const& program : programs)
        commands.push_back({program, "-C", directory.path().string(), "--agenda", "--date", "12-26-2026"});
    commands.push_back({"cat", (directory / "DATEDATA.DAT").string()});
    std::vector<Times> times(commands.size());
    for (int round = 0; round < rounds + 20; ++round)
        for (std::size_t command = 0; command < commands.size(); ++command)
            run(commands[command], environment, times[command]);
    // The first 20 rounds warm the caches up.
    for (Times& each : times) {
        each.wall.erase(each.wall.begin(), each.wall.begin() + 20);
        each.cpu.erase(each.cpu.begin(), each.cpu.begin() + 20);
    }
    double const catWall = median(times.back().wall);
    double const catCpu = median(times.back().cpu);
    for (std::size_t command = 0; command < commands.size(); ++command) {
        double const wall = median(times[command].wall);
        double const cpu = median(times[command].cpu);
        std::printf("| %d | %s | %.2f ms | %.2f | %.2f ms | %.2f |\n", count, commands[command][0].c_str(), wall,
            wall / catWall, cpu, cpu / catCpu);
    }
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> programs {argv + 1, argv + argc};
    if (programs.empty())
        programs.push_back(DAYWISE_BINARY);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        std::string const entry = *variable;
        if (!entry.starts_with("LC_") && !entry.starts_with("LANG=") && !entry.starts_with("LANGUAGE="))
            variables.push_back(entry);
    }
    variables.push_back("LC_ALL=C.UTF-8");
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::printf("| appointments | program | wall | to cat | CPU | to cat |\n|---|---|---|---|---|---|\n");
    compare(programs, 100, 1000, environment);
    compare(programs, 100000, 300, environment);
}
