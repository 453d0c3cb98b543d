#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// What a finished program left.
struct Finished {
    int status;          // the exit status, or 128 + the signal that ended it
    std::string output;  // standard output
    std::string errors;  // standard error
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
