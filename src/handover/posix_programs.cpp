/*
 * Turns the texts of an entry into file names and passes them, with the drives and PATH, to the
 * lookup, the drive commands and the program start. Drive and directory changes only alter
 * drives_; startProgram makes the current one the real working directory just before it gives the
 * process away.
 */
#include "handover/posix_programs.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include <unistd.h>

#include "handover/internal_commands.h"
#include "handover/program_lookup.h"
#include "handover/program_start.h"
#include "handover/terminal_need.h"
#include "platform/failure_message.h"
#include "platform/locale_codeset.h"
#include "platform/module_loader.h"

namespace handover {

namespace {

std::string_view searchPath()
{
    // getenv gives null when PATH is unset, and a string_view must not be made from null.
    char const* named = std::getenv("PATH");
    return named ? named : "";
}

}

PosixPrograms::PosixPrograms() : PosixPrograms {std::filesystem::current_path()}
{
}

PosixPrograms::PosixPrograms(std::filesystem::path const& start)
    : drives_ {start}, fileNames_ {platform::Cp437Showing::inCodeset(platform::localeCodeset(), platform::StandIns::QuestionMark)}
{
}

std::string PosixPrograms::fileName(std::string const& text) const
{
    std::string name;
    fileNames_.append(name, text);
    return name;
}

std::string PosixPrograms::locateProgram(std::string const& programFile)
{
    return locateProgramFile(drives_, fileName(programFile), searchPath()).string();
}

void PosixPrograms::startProgram(std::string const& located)
{
    // This comes before either way of starting, since the working directory is inherited through
    // execv.
    if (::chdir(drives_.currentDirectory().c_str()) < 0)
        platform::failWithErrno();
    // executeCommand does not return, so executeProgram below is reached only when the program
    // needs no emulator, or when the holder or an emulator is missing.
    if (textPrograms_ == TextPrograms::InTerminalEmulator && needsTerminal(located))
        if (std::optional<std::filesystem::path> const holder = platform::findBesideProgram("daywise-hold"))
            if (auto command = inTerminalEmulator(*holder, located, searchPath()))
                executeCommand(std::move(*command));
    executeProgram(located);
}

std::string PosixPrograms::selectDrive(std::string const& drive)
{
    return driveCommand(drives_, drive);
}

std::string PosixPrograms::changeDirectory(std::string const& directory)
{
    return directoryCommand(drives_, fileName(directory));
}

}
