/*
 * Turns the command line into an exit status. main parses the arguments, answers help and version
 * at once, and changes to the data directory before any data file is touched, since the files are
 * looked up under ".". Agenda, search, calendar export, import and sync then run through
 * runPrintout without a screen. The other modes go to runInteractive, which picks a front end,
 * runs one session on it and may start another program once that has ended.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include <unistd.h>

#include "agenda/agenda_commands.h"
#include "command_line/command_line.h"
#include "command_line/option_texts.h"
#include "command_line/working_directory.h"
#include "console/fatal_error.h"
#include "frontends/headless/headless_frontend.h"
#include "frontends/loading/window_loader.h"
#include "frontends/terminal/terminal_frontend.h"
#include "handover/posix_programs.h"
#include "handover/start_failure.h"
#include "icalendar/ics_commands.h"
#include "platform/descriptor_output.h"
#include "platform/failure_naming_files.h"
#include "platform/input_file.h"
#include "platform/posix_files.h"
#include "platform/shown_text.h"
#include "platform/system_clock.h"
#include "session/driver.h"
#include "sync/sync_command.h"

namespace {

// The front end, and whether it is a window.
struct ChosenFrontend {
    std::unique_ptr<frontends::Frontend> frontend;
    // Read by runInteractive to decide where text programs show themselves.
    bool window = false;
};

// Headless is taken on request; a terminal needs both standard input and output to be one. An
// interactive run whose output goes into a pipe, for example, fails that test and gets a window if
// a display is named. The result holds no front end when nothing fits or the window fails to open.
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
        // The reason is told here, which is why runInteractive adds no message of its own in
        // Window mode.
        std::fprintf(stderr, "daywise: %s\n", platform::shownText(opened.failure).c_str());
    }
    return {};
}

// The iCalendar import: the file is read piece by piece as its appointments
// are gathered, then they are added to DATEDATA.DAT.
int runImport(std::string const& calendarFile, console::Files& files, console::Clock& clock,
    agenda::TextSpelling const& spelling, agenda::Streams streams)
{
    // Filled inside the try but used after it, so the handler covers the opening alone. A
    // FatalError from a later read passes through icalendar::runImport instead.
    std::optional<platform::InputFile> input;
    try {
        input.emplace(calendarFile);
    } catch (console::FatalError const& error) {
        streams.errors.write("daywise: cannot read " + calendarFile + ": " + error.message + "\n");
        return 1;
    }
    return icalendar::runImport(
        files, clock, [&](std::span<char> buffer) { return input->read(buffer); }, spelling, streams);
}

// The agenda, the search, the iCalendar export and the import: plain text to standard
// output and errors, through no terminal control; only the import writes a
// file.
int runPrintout(daywise::CommandLine const& line)
{
    platform::PosixFiles files {"."};
    platform::DescriptorOutput out {STDOUT_FILENO};
    platform::DescriptorOutput errorOutput {STDERR_FILENO};
    // Built on errorOutput, so it has to be declared after it. What the two descriptor outputs
    // still hold is written when they are destroyed on return.
    platform::ShownOutput errors {errorOutput};
    agenda::Streams const streams {out, errors};
    if (line.mode == daywise::Mode::Calendar)
        return icalendar::runCalendarExport(files, std::chrono::system_clock::now(), streams);
    platform::SystemClock clock;
    if (line.mode == daywise::Mode::Import)
        return runImport(*line.importFile, files, clock, agenda::localeSpelling(), streams);
    if (line.mode == daywise::Mode::Search)
        return agenda::runSearch(files, clock, *line.searchText, agenda::localeSpelling(), streams);
    if (line.mode == daywise::Mode::Sync)
        return syncing::runSync(files, clock, std::chrono::system_clock::now(), *line.syncFolder, streams);
    // Without raw the locale decides the spelling; with it, a terminal and a redirected output are
    // told apart.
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
            std::fputs("daywise: no terminal to run in (try --window, or --agenda to print the appointments)\n",
                stderr);
        return 2;
    }
    console::Screen screen;
    platform::SystemClock clock;
    platform::PosixFiles posixFiles {"."};
    // The session works on this wrapper, not on posixFiles, so the first failure can still be
    // named after the session has ended.
    platform::FailureNamingFiles files {posixFiles};
    handover::PosixPrograms programs;
    // Started from the desktop, a window has no terminal for a text program
    // to show itself in: it gets one of its own.
    if (window && !::isatty(STDOUT_FILENO))
        programs.setTextPrograms(handover::PosixPrograms::TextPrograms::InTerminalEmulator);
    session::Session session {{screen, *frontend, clock, files, programs}};
    session::Outcome const outcome = session::run(session);
    frontend->finish(screen);
    if (!files.firstFailure().empty())
        std::fprintf(stderr, "daywise: %s\n", platform::shownText(files.firstFailure()).c_str());
    // With no program to start, the session's own status is the exit status.
    if (outcome.program.empty())
        return outcome.status;
    try {
        programs.startProgram(outcome.program);
    } catch (console::FatalError const& error) {
        std::fputs(handover::startFailureLine(outcome.program, error.message).c_str(), stderr);
    }
    // Reached whether startProgram threw or came back, so either way the status is 1.
    return 1;
}

// Changes to the directory the data files are kept in; false, said on
// standard error, when it cannot.
bool enterWorkingDirectory(daywise::CommandLine const& line)
{
    std::optional<daywise::WorkingDirectory> const directory
        = daywise::workingDirectory(line, [](char const* name) -> char const* { return std::getenv(name); });
    if (!directory) {
        std::fputs("daywise: --data-home needs XDG_DATA_HOME or HOME to be set\n", stderr);
        return false;
    }
    // No path means that the data files are those of the directory the program was started in.
    if (!directory->path)
        return true;
    std::string const shown = platform::shownText(*directory->path);
    // makeDataDirectory answers 0 or an error number. When create is not set the value is 0 as
    // well, and a missing directory is then reported by the chdir below.
    if (int const failed = directory->create ? daywise::makeDataDirectory(*directory->path) : 0) {
        std::fprintf(stderr, "daywise: cannot create %s: %s\n", shown.c_str(), std::strerror(failed));
        return false;
    }
    if (::chdir(directory->path->c_str()) < 0) {
        // Copied at once, before another call can change errno.
        int const failure = errno;
        std::fprintf(stderr, "daywise: cannot change to %s: %s\n", shown.c_str(), std::strerror(failure));
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    // Given an error code, current_path answers an empty path instead of throwing. It is asked for
    // here because enterWorkingDirectory may change the directory later.
    std::error_code noDirectory;
    daywise::ParsedCommandLine const parsed
        = daywise::parseCommandLine({argv + 1, argv + argc}, std::filesystem::current_path(noDirectory));
    if (!parsed.commandLine) {
        std::fprintf(stderr, "daywise: %s\nTry 'daywise --help' for more information.\n",
            platform::shownText(parsed.error).c_str());
        return 2;
    }
    daywise::CommandLine line = *parsed.commandLine;
    // Help and version come before enterWorkingDirectory, so they work without HOME and create no
    // directory.
    if (line.mode == daywise::Mode::Help) {
        std::fputs(daywise::usageText().c_str(), stdout);
        return 0;
    }
    if (line.mode == daywise::Mode::Version) {
        std::printf("daywise %s\n", DAYWISE_VERSION);
        return 0;
    }
    if (!enterWorkingDirectory(line))
        return 1;
    if (line.mode == daywise::Mode::Agenda || line.mode == daywise::Mode::Calendar || line.mode == daywise::Mode::Import
        || line.mode == daywise::Mode::Search || line.mode == daywise::Mode::Sync)
        return runPrintout(line);
    return runInteractive(line);
}
