#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace handover {

// The one file tree seen as DOS drives: every letter A to Z names its root
// and keeps a current directory of its own, and one drive is current. A
// program started from here starts in the current drive's directory.
class Drives {
public:
    // Drive C is current; every drive starts at this absolute directory, so a
    // relative directory means the same whichever letter comes before it.
    explicit Drives(std::filesystem::path const& start);

    char currentDrive() const { return current_; }
    std::filesystem::path const& currentDirectory() const { return directoryOf(current_); }
    // drive is a letter, in either case.
    std::filesystem::path const& directoryOf(char drive) const;

    // Makes a drive current; false when the letter names no drive.
    bool selectDrive(char drive);

    // Changes the directory of the drive the path names, or of the current
    // drive: from the root after a leading separator, else from that drive's
    // directory. False, with nothing changed, when the drive or a directory
    // does not exist.
    bool changeDirectory(std::string_view typedPath);

    // The directory of a drive as DOS shows it: the letter, a colon and the
    // path with backslashes, the names in their case on disk ("C:\home\kim").
    std::string shownDirectory(char drive) const;

private:
    static std::size_t indexOf(char drive);

    std::array<std::filesystem::path, 26> directories_;
    char current_ = 'C';
};

}
