#pragma once
#include <string>
#include <string_view>

#include "console/screen.h"
#include "handover/posix_programs.h"
#include "platform/posix_files.h"
#include "session/driver.h"
#include "support/fixed_clock.h"
#include "support/scripted_keys.h"
#include "support/temp_dir.h"

namespace testing_support {

// The whole program in-process: a data directory of its own, a fixed date and
// a key script. Files may be put into dir before run(); after it, the screen
// and the files show what the program left.
struct ProgramRun {
    explicit ProgramRun(std::string today = "12-22-2026") : clock {std::move(today)} { }

    // Runs the program from its start with the keys until they are used up.
    session::Outcome run(std::string_view keyBytes);
    session::Outcome run(ScriptedKeys& keys);

    // Text row 1 ... 43, 80 characters.
    std::string row(int number) const { return screen.rowText(number); }
    // The characters of a row from one column to another, both included.
    std::string text(int rowNumber, int from, int to) const
    {
        return screen.rowText(rowNumber).substr(from - 1, to - from + 1);
    }
    int attribute(console::TextPos at) const { return screen.cell(at).attribute; }

    TempDir dir;
    FixedClock clock;
    console::Screen screen;
    platform::PosixFiles files {dir.path()};
    handover::PosixPrograms programs;
    session::SessionState finalState {};
};

}
