#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "command_line.h"
#include "console/fatal_error.h"
#include "frontends/headless/headless_frontend.h"
#include "platform/posix_files.h"
#include "platform/posix_programs.h"
#include "platform/system_clock.h"
#include "session/driver.h"

namespace {

std::unique_ptr<frontends::Frontend> chooseFrontend(daywise::CommandLine const& line)
{
    if (line.mode == daywise::Mode::Headless)
        return std::make_unique<frontends::headless::HeadlessFrontend>(
            STDIN_FILENO, frontends::headless::PictureFiles {line.dumpFile, line.pixelsFile, line.pngFile});
    return nullptr;
}

int runInteractive(daywise::CommandLine const& line)
{
    std::unique_ptr<frontends::Frontend> frontend = chooseFrontend(line);
    if (!frontend) {
        std::fputs("daywise: no terminal to run in (try --headless)\n", stderr);
        return 2;
    }
    console::Screen screen;
    platform::SystemClock clock;
    platform::PosixFiles files {"."};
    platform::PosixPrograms programs;
    session::Session session {{screen, *frontend, clock, files, programs}};
    session::Outcome const outcome = session::run(session);
    frontend->finish(screen);
    if (outcome.program.empty())
        return outcome.status;
    try {
        programs.startProgram(outcome.program);
    } catch (console::FatalError const& error) {
        std::fprintf(stderr, "daywise: %s: %s\n", outcome.program.c_str(), error.message.c_str());
    }
    return 1;
}

}

int main(int argc, char** argv)
{
    daywise::ParsedCommandLine const parsed = daywise::parseCommandLine({argv + 1, argv + argc});
    if (!parsed.commandLine) {
        std::fprintf(stderr, "daywise: %s\nTry 'daywise --help' for more information.\n", parsed.error.c_str());
        return 2;
    }
    daywise::CommandLine const& line = *parsed.commandLine;
    if (line.mode == daywise::Mode::Help) {
        std::fputs(daywise::usageText().c_str(), stdout);
        return 0;
    }
    if (line.mode == daywise::Mode::Version) {
        std::printf("daywise %s\n", DAYWISE_VERSION);
        return 0;
    }
    if (line.directory && ::chdir(line.directory->c_str()) < 0) {
        std::fprintf(stderr, "daywise: cannot change to %s: %s\n", line.directory->c_str(), std::strerror(errno));
        return 2;
    }
    return runInteractive(line);
}
