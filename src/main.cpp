#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "agenda/agenda_commands.h"
#include "command_line.h"
#include "console/fatal_error.h"
#include "frontends/headless/headless_frontend.h"
#include "frontends/terminal/terminal_frontend.h"
#include "frontends/loading/window_loader.h"
#include "platform/descriptor_output.h"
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
    if (line.mode == daywise::Mode::Interactive && ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
        return std::make_unique<frontends::terminal::TerminalFrontend>(STDIN_FILENO, STDOUT_FILENO);
    if (line.mode == daywise::Mode::Window
        || (line.mode == daywise::Mode::Interactive && frontends::loading::displayNamed())) {
        frontends::loading::OpenedWindow opened = frontends::loading::openWindow(line.scale);
        if (opened.frontend)
            return std::move(opened.frontend);
        std::fprintf(stderr, "daywise: %s\n", opened.failure.c_str());
    }
    return nullptr;
}

// The agenda and the iCalendar export: plain text to standard output, through
// no terminal control, and no file created or written.
int runPrintout(daywise::CommandLine const& line)
{
    platform::PosixFiles files {"."};
    platform::DescriptorOutput out {STDOUT_FILENO};
    platform::DescriptorOutput errors {STDERR_FILENO};
    agenda::Streams const streams {out, errors};
    if (line.mode == daywise::Mode::Calendar)
        return agenda::runCalendarExport(files, std::chrono::system_clock::now(), streams);
    platform::SystemClock clock;
    agenda::TextSpelling const spelling = !line.raw ? agenda::localeSpelling()
        : ::isatty(STDOUT_FILENO)                  ? agenda::TextSpelling::raw(agenda::TextSpelling::Output::Terminal)
                                                   : agenda::TextSpelling::raw(agenda::TextSpelling::Output::File);
    return agenda::runAgenda(files, clock, line.agendaDate, line.agendaDays, spelling, streams);
}

int runInteractive(daywise::CommandLine const& line)
{
    std::unique_ptr<frontends::Frontend> frontend = chooseFrontend(line);
    if (!frontend) {
        if (line.mode != daywise::Mode::Window)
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
        return 1;
    }
    if (line.mode == daywise::Mode::Agenda || line.mode == daywise::Mode::Calendar)
        return runPrintout(line);
    return runInteractive(line);
}
