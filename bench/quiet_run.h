#pragma once
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Runs a program, found on PATH as a shell would, in the environment given
// and with its standard output on /dev/null, and waits for it; its resource
// use goes into usage. False when it cannot start or does not end with
// status 0.
inline bool runQuietly(std::vector<std::string> arguments, char* const* environment, rusage& usage)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    bool const ran = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment) == 0
        && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}
