#pragma once
#include <filesystem>

#include "platform/shown_text.h"
#include "console/programs.h"
#include "handover/drives.h"

namespace handover {

// Drive and directory changes and program hand-over on Linux. The changes are
// kept here, as the DOS drives they stand for, and become the working
// directory of whatever runs next; the process's own directory, and with it
// the data files, stays where it is until a program takes over.
class PosixPrograms final : public console::Programs {
public:
    // The drives start at the working directory. The entry's texts are code
    // page 437 and become file names in the locale's character set (UTF-8 in
    // a UTF-8 locale), read when the object is made.
    PosixPrograms();
    explicit PosixPrograms(std::filesystem::path const& start);

    std::string locateProgram(std::string const& programFile) override;
    // Runs the program in the current drive's directory with no shell
    // between (executeProgram). With TextPrograms::InTerminalEmulator a
    // program that needs a terminal (needsTerminal) runs in the desktop's
    // terminal emulator through the holder, daywise-hold, found beside the
    // program as its modules are; without an emulator or the holder it runs
    // here.
    void startProgram(std::string const& located) override;

    // Carried out here, on the drives, as the DOS drive and CD commands are.
    std::string selectDrive(std::string const& drive) override;
    std::string changeDirectory(std::string const& directory) override;

    // Where a program that shows itself through a terminal is started.
    enum class TextPrograms { Here, InTerminalEmulator };
    void setTextPrograms(TextPrograms where) { textPrograms_ = where; }

    Drives const& drives() const { return drives_; }

private:
    std::string fileName(std::string const& text) const;

    Drives drives_;
    platform::Cp437Showing fileNames_;
    TextPrograms textPrograms_ = TextPrograms::Here;
};

}
