#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace testing_support {

// What a finished program left.
struct Finished {
    int status;              // the exit status, or 128 + the signal that ended it
    std::string output;      // standard output
    std::string errors;      // standard error
    long peakKilobytes = 0;  // its peak resident memory
};

// What a program is started under, beyond the test's own environment.
struct ChildSetting {
    // Entries ("NAME=value") added to the environment.
    std::vector<std::string> environment {};
    // The largest file it may write, in bytes: a write past it fails as on a
    // full disk. 0 for no limit.
    std::uint64_t fileSize = 0;
    // The largest address space, in bytes; 0 for no limit.
    std::uint64_t addressSpace = 0;
    // The user it runs as when the tests run as root.
    std::optional<uid_t> userWhenRoot {};
};

// A program started in a directory, its standard input a pipe.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> const& command, std::filesystem::path const& directory,
        ChildSetting const& setting = {});
    ChildProcess(ChildProcess const&) = delete;
    ChildProcess& operator=(ChildProcess const&) = delete;
    ~ChildProcess();

    pid_t id() const { return id_; }
    // Writes bytes to its standard input while it runs; a write this small
    // does not wait for the program to read.
    void send(std::string_view bytes);
    // Writes the input, closes it and waits for the program to end, reading
    // its output meanwhile.
    Finished finish(std::string const& input = {});

private:
    pid_t id_ = -1;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;
};

// Runs a program in a directory with the bytes as its standard input and
// waits for it. environment entries ("NAME=value") are added to ours.
Finished runProgram(std::vector<std::string> const& command, std::filesystem::path const& directory,
    std::string const& input = {}, std::vector<std::string> const& environment = {});

// The environment entries that start the clock of a program at noon of the
// date ("YYYY-MM-DD"), through libfaketime. The library is preloaded directly:
// the faketime wrapper keeps a named semaphore per process id, which a killed
// run leaves behind for a later process of the same id to trip over.
std::vector<std::string> fakeClockOn(std::string const& date);

// True when libfaketime is installed.
bool fakeClockAvailable();

// The built daywise, its clock reading the date ("YYYY-MM-DD").
std::vector<std::string> daywiseOn(std::string const& date, std::vector<std::string> const& arguments);

}
