// daywise --agenda against cat of the same file, the floor of any program that
// reads it: 100 appointments (about 5 KB) and 100,000 (about 5 MB, 20,000 of
// them on the printed day). The two programs run in turn, output to
// /dev/null, in LC_ALL=C.UTF-8, and the medians of their wall times are
// compared. A program given as the argument is run in place of the built one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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

// The wall time of one run of the program, its output thrown away.
double runMilliseconds(std::vector<std::string> arguments, std::vector<char*> const& environment)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto const start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data()) != 0
        || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot run %s\n", argv[0]);
        std::exit(1);
    }
    auto const end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void compare(std::string const& program, int count, int rounds, std::vector<char*> const& environment)
{
    testing_support::TempDir directory;
    directory.write("DATEDATA.DAT", appointments(count));
    std::string const file = (directory / "DATEDATA.DAT").string();
    std::vector<std::string> const agenda {program, "-C", directory.path().string(), "--agenda", "--date",
        "12-26-2026"};
    std::vector<std::string> const cat {"cat", file};
    std::vector<double> agendaTimes;
    std::vector<double> catTimes;
    for (int warm = 0; warm < 20; ++warm) {
        runMilliseconds(agenda, environment);
        runMilliseconds(cat, environment);
    }
    for (int round = 0; round < rounds; ++round) {
        agendaTimes.push_back(runMilliseconds(agenda, environment));
        catTimes.push_back(runMilliseconds(cat, environment));
    }
    double const agendaMedian = median(agendaTimes);
    double const catMedian = median(catTimes);
    std::printf("| %d | %.2f ms | %.2f ms | %.2f |\n", count, agendaMedian, catMedian, agendaMedian / catMedian);
}

}

int main(int argc, char** argv)
{
    std::string const program = argc > 1 ? argv[1] : DAYWISE_BINARY;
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
    std::printf("| appointments | daywise --agenda | cat | ratio |\n|---|---|---|---|\n");
    compare(program, 100, 1000, environment);
    compare(program, 100000, 300, environment);
}
