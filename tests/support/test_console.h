#pragma once
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/posix_files.h"
#include "support/fixed_clock.h"
#include "support/refusing_programs.h"
#include "support/scripted_keys.h"
#include "support/temp_dir.h"

namespace testing_support {

// What one screen works through in a unit test: a Screen, keys from a script,
// a fixed date, the data files in a directory of their own and programs that
// run nothing. Files may be put into dir before the screen is called.
struct TestConsole {
    explicit TestConsole(std::string_view keyBytes, std::string today = "12-22-2026")
        : keys {keyBytes},
          clock {std::move(today)}
    {
    }
    TestConsole(TestConsole const&) = delete;
    TestConsole& operator=(TestConsole const&) = delete;

    TempDir dir;
    console::Screen screen;
    ScriptedKeys keys;
    FixedClock clock;
    platform::PosixFiles files {dir.path()};
    RefusingPrograms programs;
    console::Console io {screen, keys, clock, files, programs};
};

}
