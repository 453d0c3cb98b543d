/*
 * Runs command lines for their output and hands the process over to other programs. runCommand
 * tries the internal commands first and gives the rest to an interpreter in a child process, whose
 * output it collects through a pipe. startProgram takes a path such as locateProgram returns and
 * replaces this process with it. Both work in the current directory of drives_, which the drive
 * and directory commands are given to work on.
 */
#include "platform/posix_programs.h"

#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/fatal_error.h"
#include "platform/failure_message.h"
#include "platform/file_descriptor.h"
#include "platform/internal_commands.h"
#include "platform/interrupted.h"
#include "platform/program_lookup.h"
#include "platform/terminal_need.h"

extern char** environ;

namespace platform {

namespace {

constexpr char const* defaultInterpreter = "/bin/sh";
constexpr char const* badCommandMessage = "Bad command or file name\n";

// An empty COMSPEC counts as unset.
std::string interpreter()
{
    char const* named = std::getenv("COMSPEC");
    return named && *named ? named : defaultInterpreter;
}

// The pointers lead into the strings of arguments, which must outlive the result and not be
// changed meanwhile; the nullptr at the end is what exec and spawn stop at.
std::vector<char*> argumentVector(std::vector<std::string>& arguments)
{
    std::vector<char*> vector;
    for (std::string& argument : arguments)
        vector.push_back(argument.data());
    vector.push_back(nullptr);
    return vector;
}

// Ends when every holder of the pipe's writing end has closed it, so a background process that
// keeps the output open prolongs the wait.
std::string readAll(int descriptor)
{
    std::string output;
    char buffer[4096];
    for (;;) {
        ssize_t const got = retryOnInterrupt([&] { return ::read(descriptor, buffer, sizeof buffer); });
        if (got <= 0)
            return output;
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

void waitFor(pid_t child)
{
    int status;
    retryOnInterrupt([&] { return ::waitpid(child, &status, 0); });
}

// Runs a program in a directory with its input from /dev/null and both output
// streams into one pipe, and waits for it; returns what it printed.
std::string runCaptured(std::vector<std::string> arguments, std::filesystem::path const& directory)
{
    int ends[2];
    // O_CLOEXEC keeps the pipe's own two descriptors out of the program; the copies dup2 makes as
    // its output streams stay open.
    if (::pipe2(ends, O_CLOEXEC) < 0)
        failWithErrno();
    FileDescriptor reading {ends[0]};
    FileDescriptor writing {ends[1]};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDERR_FILENO);
    // The directory changes in the child alone; ours stays as it was.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    std::vector<char*> const argv = argumentVector(arguments);
    pid_t child;
    int const failed = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself. A directory that cannot be entered ends here
    // too, with the same message.
    if (failed != 0)
        return badCommandMessage;
    // Our writing end must close before the reading, or the end of the output would never come.
    // The wait follows the reading, because a child that fills the pipe stops until someone
    // empties it.
    writing = FileDescriptor {};
    std::string output = readAll(reading.get());
    waitFor(child);
    return output;
}

std::string_view searchPath()
{
    char const* named = std::getenv("PATH");
    return named ? named : "";
}

}

PosixPrograms::PosixPrograms() : drives_ {std::filesystem::current_path()} { }

std::string PosixPrograms::runCommand(std::string const& commandLine)
{
    // An empty output is an answer too, as from a CD that succeeds; only nullopt leads on to the
    // interpreter.
    if (std::optional<std::string> output = runInternalCommand(drives_, commandLine))
        return std::move(*output);
    return runCaptured({interpreter(), "-c", commandLine}, drives_.currentDirectory());
}

std::string PosixPrograms::locateProgram(std::string const& programFile)
{
    return locateProgramFile(drives_, programFile, searchPath()).string();
}

void PosixPrograms::startProgram(std::string const& located)
{
    if (::chdir(drives_.currentDirectory().c_str()) < 0)
        failWithErrno();
    // A script becomes {"/bin/sh", located}; COMSPEC plays no part here. The terminal emulator is
    // put round the finished command, so this order matters.
    std::vector<std::string> arguments {located};
    if (runsThroughShell(located))
        arguments.insert(arguments.begin(), defaultInterpreter);
    if (textPrograms_ == TextPrograms::InTerminalEmulator && needsTerminal(located))
        arguments = inTerminalEmulator(std::move(arguments), searchPath());
    std::vector<char*> const argv = argumentVector(arguments);
    ::execv(argv[0], argv.data());
    // Reached only when execv fails, since on success it does not return.
    failWithErrno();
}

}

namespace platform {

std::string PosixPrograms::selectDrive(std::string const& drive)
{
    return driveCommand(drives_, drive);
}

std::string PosixPrograms::changeDirectory(std::string const& directory)
{
    return directoryCommand(drives_, directory);
}

}
