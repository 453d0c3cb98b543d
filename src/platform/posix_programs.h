/*
 * Declares the Linux side of console::Programs: command lines run for their output, and programs
 * located and started.
 */
#pragma once
#include "console/programs.h"

namespace platform {

// Commands and program hand-over on Linux.
class PosixPrograms final : public console::Programs {
public:
    std::string runCommand(std::string const& commandLine) override;
    std::string locateProgram(std::string const& programFile) override;
    void startProgram(std::string const& located) override;
};

}
