#pragma once
#include <string>

#include "console/fatal_error.h"
#include "console/programs.h"

namespace testing_support {

// Runs nothing: a launcher entry chosen by a generated key stream must never
// start a program of the machine. Every request fails as a missing program
// file would.
class RefusingPrograms final : public console::Programs {
public:
    std::string selectDrive(std::string const&) override { return {}; }
    std::string changeDirectory(std::string const&) override { return {}; }
    std::string locateProgram(std::string const&) override
    {
        throw console::FatalError {console::failure::fileNotFound};
    }
    void startProgram(std::string const&) override { throw console::FatalError {console::failure::fileNotFound}; }
};

}
