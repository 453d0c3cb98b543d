#include "handover/posix_programs.h"

#include <cstdlib>
#include <vector>

#include <unistd.h>

#include "platform/failure_message.h"
#include "handover/internal_commands.h"
#include "handover/program_lookup.h"
#include "handover/terminal_need.h"

namespace handover {

namespace {

// The shell that runs .BAT and .SH files.
constexpr char const* scriptShell = "/bin/sh";

std::vector<char*> argumentVector(std::vector<std::string>& arguments)
{
    std::vector<char*> vector;
    for (std::string& argument : arguments)
        vector.push_back(argument.data());
    vector.push_back(nullptr);
    return vector;
}

std::string_view searchPath()
{
    char const* named = std::getenv("PATH");
    return named ? named : "";
}

}

PosixPrograms::PosixPrograms() : drives_ {std::filesystem::current_path()}
{
}

std::string PosixPrograms::locateProgram(std::string const& programFile)
{
    return locateProgramFile(drives_, programFile, searchPath()).string();
}

void PosixPrograms::startProgram(std::string const& located)
{
    if (::chdir(drives_.currentDirectory().c_str()) < 0)
        platform::failWithErrno();
    std::vector<std::string> arguments {located};
    if (runsThroughShell(located))
        arguments.insert(arguments.begin(), scriptShell);
    if (textPrograms_ == TextPrograms::InTerminalEmulator && needsTerminal(located))
        arguments = inTerminalEmulator(std::move(arguments), searchPath());
    std::vector<char*> const argv = argumentVector(arguments);
    ::execv(argv[0], argv.data());
    platform::failWithErrno();
}

std::string PosixPrograms::selectDrive(std::string const& drive)
{
    return driveCommand(drives_, drive);
}

std::string PosixPrograms::changeDirectory(std::string const& directory)
{
    return directoryCommand(drives_, directory);
}

}
