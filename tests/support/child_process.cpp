/*
 * Starts a program with its standard streams on pipes, feeds it input, collects both outputs and
 * turns its wait status into one number. The constructor forks and applies the setting before the
 * exec; send may follow while the program runs, and finish, called once, closes the input, drains
 * the outputs and reaps the process. The later functions build the environment entries and the
 * command line that run a program on a chosen date through libfaketime.
 */
#include "support/child_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// End of file comes on a pipe only when all copies of its write end are closed. An interrupted
// read is tried again; another error ends the loop with what was read so far.
std::string readAll(int descriptor)
{
    std::string content;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            content.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    return content;
}

}

ChildProcess::ChildProcess(std::vector<std::string> const& command, std::filesystem::path const& directory,
    ChildSetting const& setting)
{
    // The ends close at the exec, so the started program holds only the copies dup2 makes at 0, 1
    // and 2, which do not inherit the flag.
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) < 0 || ::pipe2(out, O_CLOEXEC) < 0 || ::pipe2(err, O_CLOEXEC) < 0)
        throw std::runtime_error {"pipe"};
    // Everything the child needs is made before the fork.
    std::vector<char*> arguments;
    for (auto const& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    id_ = ::fork();
    if (id_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // 126 marks a failed setup and 127 a failed exec. _exit leaves out the exit handlers and
        // stream buffers copied from the parent.
        if (::chdir(directory.c_str()) < 0)
            ::_exit(126);
        for (auto const& entry : setting.environment)
            ::putenv(const_cast<char*>(entry.c_str()));
        if (setting.fileSize != 0) {
            // A write past the limit fails instead of killing the program.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit const size {setting.fileSize, setting.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (setting.addressSpace != 0) {
            rlimit const space {setting.addressSpace, setting.addressSpace};
            ::setrlimit(RLIMIT_AS, &space);
        }
        // The group goes first: once root is given up, the process may no longer change to that
        // group.
        if (setting.userWhenRoot && ::geteuid() == 0
            && (::setgid(*setting.userWhenRoot) != 0 || ::setuid(*setting.userWhenRoot) != 0))
            ::_exit(126);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    input_ = in[1];
    output_ = out[0];
    errors_ = err[0];
}

ChildProcess::~ChildProcess()
{
    // finish sets output_ to -1, so a child already reaped is not waited for again.
    if (id_ > 0 && output_ >= 0)
        finish();
}

void ChildProcess::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop sends the rest.
        ssize_t const written = ::write(input_, bytes.data(), bytes.size());
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

Finished ChildProcess::finish(std::string const& input)
{
    // All three streams are served at once. A child stuck on a full error pipe, or still waiting
    // for input, would never close its output, and reading one stream after another could hang.
    std::thread writer {[&] {
        send(input);
        ::close(input_);
    }};
    std::string errors;
    std::thread errorReader {[&] { errors = readAll(errors_); }};
    std::string output = readAll(output_);
    output_ = -1;
    writer.join();
    errorReader.join();
    int status = 0;
    rusage usage {};
    ::wait4(id_, &status, 0, &usage);
    // A program ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    int const code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {code, output, errors, usage.ru_maxrss};
}

Finished runProgram(std::vector<std::string> const& command, std::filesystem::path const& directory,
    std::string const& input, std::vector<std::string> const& environment)
{
    return ChildProcess {command, directory, {environment}}.finish(input);
}

namespace {

std::filesystem::path fakeClockLibrary()
{
    for (char const* path : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
             "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1"})
        if (std::filesystem::exists(path))
            return path;
    return {};
}

// libfaketime keeps a shared memory segment and a semaphore in /dev/shm,
// named by the process id, and leaves them behind when the process is killed;
// a later process given the same id then fails to start ("shm_open failed:
// File exists"). Those of processes that no longer run are taken away.
void removeFakeClockLeftovers()
{
    std::error_code ignored;
    for (auto const& entry : std::filesystem::directory_iterator {"/dev/shm", ignored}) {
        std::string const name = entry.path().filename().string();
        for (std::string_view const prefix : {"faketime_shm_", "sem.faketime_sem_"}) {
            if (!name.starts_with(prefix))
                continue;
            // atol gives 0 for a name without digits, and kill with 0 would address the whole
            // process group. Signal 0 only asks: ESRCH means no such process, while EPERM means
            // one that runs as another user.
            auto const process = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
            if (process > 0 && ::kill(process, 0) < 0 && errno == ESRCH)
                std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}

std::vector<std::string> fakeClockOn(std::string const& date)
{
    // The initialiser of a static runs once, so only the first call sweeps.
    static bool const leftoversRemoved = (removeFakeClockLeftovers(), true);
    static_cast<void>(leftoversRemoved);
    return {"LD_PRELOAD=" + fakeClockLibrary().string(), "FAKETIME=@" + date + " 12:00:00"};
}

bool fakeClockAvailable()
{
    return !fakeClockLibrary().empty();
}

std::vector<std::string> daywiseOn(std::string const& date, std::vector<std::string> const& arguments)
{
    std::vector<std::string> command {"env"};
    for (std::string const& entry : fakeClockOn(date))
        command.push_back(entry);
    command.push_back(DAYWISE_BINARY);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}
