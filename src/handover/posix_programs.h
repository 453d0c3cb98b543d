#pragma once
#include <filesystem>

#include "console/programs.h"
#include "handover/drives.h"

namespace handover {

// Drive and directory changes and program hand-over on Linux. The changes are
// kept here, as the DOS drives they stand for, and become the working
// directory of whatever runs next; the process's own directory, and with it
// the data files, stays where it is until a program takes over.
class PosixPrograms final : public console::Programs {
public:
    // The drives start at the working directory.
    PosixPrograms();
    explicit PosixPrograms(std::filesystem::path const& start) : drives_ {start} { }

    std::string locateProgram(std::string const& programFile) override;
    // A .BAT or .SH file runs as "/bin/sh FILE"; anything else is executed
    // itself, with no shell between, in the current drive's directory. With
    // TextPrograms::InTerminalEmulator a program that needs a terminal
    // (needsTerminal) runs in the desktop's terminal emulator.
    void startProgram(std::string const& located) override;

    // Carried out here, on the drives, as the DOS drive and CD commands are.
    std::string selectDrive(std::string const& drive) override;
    std::string changeDirectory(std::string const& directory) override;

    // Where a program that shows itself through a terminal is started.
    enum class TextPrograms { Here, InTerminalEmulator };
    void setTextPrograms(TextPrograms where) { textPrograms_ = where; }

    Drives const& drives() const { return drives_; }

private:
    Drives drives_;
    TextPrograms textPrograms_ = TextPrograms::Here;
};

}
