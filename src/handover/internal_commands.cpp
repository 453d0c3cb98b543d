/*
 * Carries out the drive and directory commands on a Drives object and returns the text to print,
 * empty on silent success. Drive letters are checked here before the path is tried, because
 * changeDirectory reports every failure with the same false.
 */
#include "handover/internal_commands.h"

#include "handover/dos_paths.h"

namespace handover {

namespace {

bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string line(std::string_view text)
{
    return std::string {text} + "\n";
}

}

std::string directoryCommand(Drives& drives, std::string_view path)
{
    std::string_view const argument = trimmed(path);
    if (argument.empty())
        return line(drives.shownDirectory(drives.currentDrive()));
    // A bare "D:" asks where D stands. Passed on to changeDirectory, it would succeed with no
    // names to follow and print nothing.
    if (argument.size() == 2 && argument[1] == ':') {
        if (!isDriveLetter(argument[0]))
            return line(invalidDriveMessage);
        return line(drives.shownDirectory(argument[0]));
    }
    // Without this test "1:\" would be reported as an invalid directory.
    if (argument.size() >= 2 && argument[1] == ':' && !isDriveLetter(argument[0]))
        return line(invalidDriveMessage);
    return drives.changeDirectory(argument) ? std::string {} : line(invalidDirectoryMessage);
}

std::string driveCommand(Drives& drives, std::string_view drive)
{
    drive = trimmed(drive);
    if (drive.empty())
        return {};
    // The length is tested first, so "DE" is refused before selectDrive could switch to D.
    return drive.size() == 1 && drives.selectDrive(drive[0]) ? std::string {} : line(invalidDriveMessage);
}

}
