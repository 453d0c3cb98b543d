#include <gtest/gtest.h>

#include <algorithm>

#include "handover/terminal_need.h"
#include "support/temp_dir.h"

namespace handover {

namespace {

TEST(TerminalNeed, ScriptsAndTextProgramsNeedATerminalProgramsOfTheDisplayDoNot)
{
    testing_support::TempDir dir;
    dir.write("RUN.BAT", "echo hello\n");
    dir.write("tool.sh", "echo hello\n");
    // Its extension is not one the shell runs, so this file reaches the ELF check and needs a
    // terminal because it is no ELF.
    dir.write("hello.py", "#!/usr/bin/python3\nprint('hello')\n");
    struct Case {
        std::filesystem::path program;
        bool expected;
    };
    Case const cases[] = {
        {dir.path() / "RUN.BAT", true},
        {dir.path() / "tool.sh", true},
        {dir.path() / "hello.py", true},
        {DAYWISE_BINARY, true},
        // The window module links SDL and X11.
        {DAYWISE_WINDOW_MODULE, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(needsTerminal(c.program), c.expected) << c.program;
}

TEST(TerminalNeed, AProgramRunsInXTerminalEmulatorElseXtermThroughTheHolder)
{
    testing_support::TempDir both;
    testing_support::TempDir onlyXterm;
    for (auto [dir, name] : {std::pair {&both, "x-terminal-emulator"}, {&both, "xterm"}, {&onlyXterm, "xterm"}}) {
        dir->write(name, "#!/bin/sh\n");
        // Without the execute right findOnSearchPath would pass the file over.
        std::filesystem::permissions(dir->path() / name, std::filesystem::perms::owner_all);
    }
    std::filesystem::path const holder = "/opt/daywise/lib/daywise/daywise-hold";
    // The space and the semicolon would split this path in a shell; the expected commands hold it
    // as a single last word.
    std::filesystem::path const program = "/home/me/prog;touch PWNED";
    // The first directory holds both emulators, so the result shows that x-terminal-emulator is
    // preferred.
    EXPECT_EQ(inTerminalEmulator(holder, program, both.path().string() + ":" + onlyXterm.path().string()),
        (std::vector<std::string> {(both.path() / "x-terminal-emulator").string(), "-e", holder, program}));
    EXPECT_EQ(inTerminalEmulator(holder, program, onlyXterm.path().string()),
        (std::vector<std::string> {(onlyXterm.path() / "xterm").string(), "-e", holder, program}));
    EXPECT_EQ(inTerminalEmulator(holder, program, "/nowhere"), std::nullopt);
}

}

}
