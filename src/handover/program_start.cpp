/*
 * Chooses the command line for a located file and replaces the process with it; control comes back
 * only as an exception.
 */
#include "handover/program_start.h"

#include <unistd.h>

#include "handover/line_ended_copy.h"
#include "handover/program_lookup.h"
#include "platform/failure_message.h"

namespace handover {

namespace {

// The shell that runs .BAT and .SH files.
constexpr char const* scriptShell = "/bin/sh";

std::vector<std::string> commandOf(std::filesystem::path const& located)
{
    // Must come before the next test, which is true for .BAT files too and would pass the shell
    // the file with its CRs.
    if (isBatchFile(located))
        return {scriptShell, "/dev/fd/" + std::to_string(lineEndedCopy(located))};
    if (runsThroughShell(located))
        return {scriptShell, located.string()};
    return {located.string()};
}

}

void executeCommand(std::vector<std::string> command)
{
    // The pointers lead into the strings of command, which must stay alive and unchanged until
    // execv.
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    platform::failWithErrno();
}

void executeProgram(std::filesystem::path const& located)
{
    executeCommand(commandOf(located));
}

}
