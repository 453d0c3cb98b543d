#include "platform/posix_programs.h"

#include <unistd.h>

#include "console/fatal_error.h"
#include "platform/failure_message.h"

namespace platform {

std::string PosixPrograms::runCommand(std::string const&)
{
    return {};
}

std::string PosixPrograms::locateProgram(std::string const& programFile)
{
    if (::access(programFile.c_str(), X_OK) < 0)
        failWithErrno();
    return programFile;
}

void PosixPrograms::startProgram(std::string const& located)
{
    char* const arguments[] = {const_cast<char*>(located.c_str()), nullptr};
    ::execv(located.c_str(), arguments);
    failWithErrno();
}

}
