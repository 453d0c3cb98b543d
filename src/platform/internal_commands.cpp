/*
 * Carries out drive changes, CD and CHDIR inside the process and answers the text to print.
 * runInternalCommand trims the line, sorts it into label, drive or directory command, and passes
 * the bare argument on. The directory state lives in the caller's Drives, so a successful change
 * answers an empty string while nullopt means the line is some other command.
 */
#include "platform/internal_commands.h"

#include "platform/dos_paths.h"

namespace platform {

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

// The path after a CD or CHDIR word, or nullopt when the line is no CD
// command. The word may be followed directly by a separator or a dot.
std::optional<std::string_view> directoryArgument(std::string_view commandLine)
{
    for (std::string_view word : {"chdir", "cd"}) {
        if (commandLine.size() < word.size())
            continue;
        bool matches = true;
        // Setting bit 0x20 folds an upper-case letter to lower case, so 'C' (0x43) compares as 'c'
        // (0x63).
        for (std::size_t i = 0; i < word.size(); ++i)
            matches = matches && (commandLine[i] | 0x20) == word[i];
        if (!matches)
            continue;
        std::string_view const rest = commandLine.substr(word.size());
        // "CD.." gives ".." and a bare "cd" gives an empty path, but "cdx" is no match.
        if (rest.empty() || isBlank(rest.front()) || rest.front() == '\\' || rest.front() == '/' || rest.front() == '.')
            return trimmed(rest);
    }
    return std::nullopt;
}

}

std::string directoryCommand(Drives& drives, std::string_view path)
{
    std::string_view const argument = trimmed(path);
    if (argument.empty())
        return line(drives.shownDirectory(drives.currentDrive()));
    if (argument.size() == 2 && argument[1] == ':') {
        if (!isDriveLetter(argument[0]))
            return line(invalidDriveMessage);
        return line(drives.shownDirectory(argument[0]));
    }
    // Tested before the change so that "1:\" reports the drive and not the directory.
    if (argument.size() >= 2 && argument[1] == ':' && !isDriveLetter(argument[0]))
        return line(invalidDriveMessage);
    return drives.changeDirectory(argument) ? std::string {} : line(invalidDirectoryMessage);
}

std::string driveCommand(Drives& drives, std::string_view drive)
{
    drive = trimmed(drive);
    if (drive.empty())
        return {};
    return drive.size() == 1 && drives.selectDrive(drive[0]) ? std::string {} : line(invalidDriveMessage);
}

std::optional<std::string> runInternalCommand(Drives& drives, std::string_view commandLine)
{
    commandLine = trimmed(commandLine);
    // The label test comes before the drive test, as "::" would pass for both.
    if (commandLine.empty() || commandLine.starts_with(':'))
        return std::string {};
    if (commandLine.size() == 2 && commandLine[1] == ':')
        return driveCommand(drives, commandLine.substr(0, 1));
    if (std::optional<std::string_view> const argument = directoryArgument(commandLine))
        return directoryCommand(drives, *argument);
    return std::nullopt;
}

}
