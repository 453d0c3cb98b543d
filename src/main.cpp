#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "agenda/agenda_commands.h"
#include "command_line/command_line.h"
#include "command_line/option_texts.h"
#include "console/fatal_error.h"
#include "frontends/headless/headless_frontend.h"
#include "frontends/loading/window_loader.h"
#include "frontends/terminal/terminal_frontend.h"
#include "platform/descriptor_output.h"
#include "platform/posix_files.h"
#include "platform/posix_programs.h"
#include "platform/system_clock.h"
#include "platform/whole_input.h"
#include "session/driver.h"
#include "sync/sync_command.h"

namespace {

// The front end, and whether it is a window.
struct ChosenFrontend {
    std::unique_ptr<frontends::Frontend> frontend;
    bool window = false;
};

ChosenFrontend chooseFrontend(daywise::CommandLine const& line)
{
    if (line.mode == daywise::Mode::Headless)
        return {std::make_unique<frontends::headless::HeadlessFrontend>(STDIN_FILENO,
            frontends::headless::PictureFiles {line.dumpFile, line.pixelsFile, line.pngFile})};
    if (line.mode == daywise::Mode::Interactive && ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
        return {std::make_unique<frontends::terminal::TerminalFrontend>(STDIN_FILENO, STDOUT_FILENO)};
    if (line.mode == daywise::Mode::Window
        || (line.mode == daywise::Mode::Interactive && frontends::loading::displayNamed())) {
        frontends::loading::OpenedWindow opened = frontends::loading::openWindow(line.scale);
        if (opened.frontend)
            return {std::move(opened.frontend), true};
        std::fprintf(stderr, "daywise: %s\n", opened.failure.c_str());
    }
    return {};
}

// The iCalendar import: the file is read whole, then its appointments are
// added to DATEDATA.DAT.
int runImport(std::string const& calendarFile, console::Files& files, console::Clock& clock, agenda::Streams streams)
{
    std::string text;
    try {
        text = platform::readWholeInput(calendarFile);
    } catch (console::FatalError const& error) {
        streams.errors.write("daywise: cannot read " + calendarFile + ": " + error.message + "\n");
        return 1;
    }
    return agenda::runImport(files, clock, text, streams);
}

// The agenda, the iCalendar export and the import: plain text to standard
// output and errors, through no terminal control; only the import writes a
// file.
int runPrintout(daywise::CommandLine const& line)
{
    platform::PosixFiles files {"."};
    platform::DescriptorOutput out {STDOUT_FILENO};
    platform::DescriptorOutput errors {STDERR_FILENO};
    agenda::Streams const streams {out, errors};
    if (line.mode == daywise::Mode::Calendar)
        return agenda::runCalendarExport(files, std::chrono::system_clock::now(), streams);
    platform::SystemClock clock;
    if (line.mode == daywise::Mode::Import)
        return runImport(*line.importFile, files, clock, streams);
    if (line.mode == daywise::Mode::Sync)
        return syncing::runSync(files, clock, std::chrono::system_clock::now(), *line.syncFolder, streams);
    agenda::TextSpelling const spelling = !line.raw ? agenda::localeSpelling()
        : ::isatty(STDOUT_FILENO)                   ? agenda::TextSpelling::raw(agenda::TextSpelling::Output::Terminal)
                                                    : agenda::TextSpelling::raw(agenda::TextSpelling::Output::File);
    return agenda::runAgenda(files, clock, line.agendaDate, line.agendaDays, spelling, streams);
}

int runInteractive(daywise::CommandLine const& line)
{
    auto [frontend, window] = chooseFrontend(line);
    if (!frontend) {
        if (line.mode != daywise::Mode::Window)
            std::fputs("daywise: no terminal to run in (try --headless)\n", stderr);
        return 2;
    }
    console::Screen screen;
    platform::SystemClock clock;
    platform::PosixFiles files {"."};
    platform::PosixPrograms programs;
    // Started from the desktop, a window has no terminal for a text program
    // to show itself in: it gets one of its own.
    if (window && !::isatty(STDOUT_FILENO))
        programs.setTextPrograms(platform::PosixPrograms::TextPrograms::InTerminalEmulator);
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
    daywise::CommandLine line = *parsed.commandLine;
    if (line.mode == daywise::Mode::Help) {
        std::fputs(daywise::usageText().c_str(), stdout);
        return 0;
    }
    if (line.mode == daywise::Mode::Version) {
        std::printf("daywise %s\n", DAYWISE_VERSION);
        return 0;
    }
    // A file to import is named from where the program was started.
    if (line.importFile && *line.importFile != "-")
        line.importFile = std::filesystem::absolute(*line.importFile).string();
    if (line.syncFolder)
        line.syncFolder = std::filesystem::absolute(*line.syncFolder).string();
    if (line.directory && ::chdir(line.directory->c_str()) < 0) {
        std::fprintf(stderr, "daywise: cannot change to %s: %s\n", line.directory->c_str(), std::strerror(errno));
        return 1;
    }
    if (line.mode == daywise::Mode::Agenda || line.mode == daywise::Mode::Calendar
        || line.mode == daywise::Mode::Import || line.mode == daywise::Mode::Sync)
        return runPrintout(line);
    return runInteractive(line);
}
