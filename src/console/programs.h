#pragma once
#include <string>

namespace console {

// Changing drive and directory, and handing over to other programs. Drive
// and directory changes are carried out in this process and stay in effect
// for whatever runs next.
class Programs {
public:
    virtual ~Programs() = default;

    // Makes the drive a letter names current, as the command "D:" does, and
    // returns what that command prints: "Invalid drive specification" for a
    // text that is no drive letter. Empty text, or blanks, change nothing.
    // The text is data: it never reaches a command interpreter.
    virtual std::string selectDrive(std::string const& drive) = 0;

    // Changes directory as "CD" followed by the directory does, and returns
    // what that command prints: "Invalid directory" for one that does not
    // exist. A directory without a leading backslash is relative to the
    // current one. The text is data: it never reaches a command interpreter.
    virtual std::string changeDirectory(std::string const& directory) = 0;

    // Finds the program file in the current directory (or on PATH); throws
    // FatalError when it cannot be found. Returns what startProgram takes.
    virtual std::string locateProgram(std::string const& programFile) = 0;

    // Replaces this process by a located program. Returns only by throwing
    // FatalError when the program cannot be started.
    virtual void startProgram(std::string const& located) = 0;
};

}
