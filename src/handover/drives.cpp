/*
 * Keeps a current directory for each drive letter over one shared file tree. Paths are parsed and
 * followed by the functions of dos_paths, and a result is stored only once the whole path has been
 * reached.
 */
#include "handover/drives.h"

#include "handover/dos_paths.h"

namespace handover {

Drives::Drives(std::filesystem::path const& start)
{
    directories_.fill(std::filesystem::absolute(start).lexically_normal());
}

std::size_t Drives::indexOf(char drive)
{
    // Setting bit 0x20 makes an ASCII letter lower case: 'D' (0x44) becomes 'd' (0x64), index 3.
    // Anything but a letter can give an index outside the array, so callers check with
    // isDriveLetter first.
    return static_cast<std::size_t>((drive | 0x20) - 'a');
}

std::filesystem::path const& Drives::directoryOf(char drive) const
{
    return directories_[indexOf(drive)];
}

bool Drives::selectDrive(char drive)
{
    if (!isDriveLetter(drive))
        return false;
    current_ = static_cast<char>(drive & ~0x20);
    return true;
}

bool Drives::changeDirectory(std::string_view typedPath)
{
    DosPath const path = parseDosPath(typedPath);
    char const drive = path.drive.value_or(current_);
    if (!isDriveLetter(drive))
        return false;
    std::filesystem::path const from = path.fromRoot ? std::filesystem::path {"/"} : directoryOf(drive);
    std::optional<std::filesystem::path> const reached = followDirectories(from, path.names);
    if (!reached)
        return false;
    // The current drive stays as it is: "D:work" typed on C moves only D.
    directories_[indexOf(drive)] = *reached;
    return true;
}

std::string Drives::shownDirectory(char drive) const
{
    std::string shown = directoryOf(drive).string();
    for (char& character : shown)
        if (character == '/')
            character = '\\';
    return std::string {static_cast<char>(drive & ~0x20), ':'} + shown;
}

}
