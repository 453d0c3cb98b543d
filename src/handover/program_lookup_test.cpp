/*
 * Checks the lookup on real files in temporary directories, with one table of typed names, each
 * giving a path or a failure message. The files differ in case, extension, permission and place,
 * so that each row depends on a rule of the search. A second test covers which names run through
 * the shell.
 */
#include "handover/program_lookup.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "console/fatal_error.h"
#include "support/temp_dir.h"

namespace handover {
namespace {

namespace fs = std::filesystem;

void makeFile(fs::path const& path, fs::perms permissions)
{
    // Creates missing parents, so a file can be placed in a subdirectory in one call.
    fs::create_directories(path.parent_path());
    std::ofstream {path} << "#!/bin/sh\n";
    fs::permissions(path, permissions);
}

TEST(ProgramLookup, FindsTheFileAsDosWouldThenOnPath)
{
    testing_support::TempDir const current;
    testing_support::TempDir const onPath;
    testing_support::TempDir const earlierOnPath;
    fs::perms const executable = fs::perms::owner_all;
    fs::perms const readable = fs::perms::owner_read | fs::perms::owner_write;
    makeFile(current / "Tool.EXE", executable);
    makeFile(current / "runme", executable);
    makeFile(current / "Script.bat", readable);
    makeFile(current / "plain.txt", readable);
    makeFile(current / "sub" / "Prog.COM", executable);
    makeFile(onPath / "pathtool", executable);
    makeFile(onPath / "date", executable);
    // Readable but not executable, so "held" is passed over on the search path and ends as "File
    // not found"; plain.txt, in the current directory, ends as "Permission denied" instead.
    makeFile(onPath / "Held", readable);
    // This file is executable, so "reltool" can fail only because its directory is named by a
    // relative path.
    makeFile(onPath / "bin" / "reltool", executable);
    // "sametool" matches exactly only in the later directory and is found there. "SAMETOOL"
    // matches neither exactly, so the pass that ignores case takes this one from the earlier
    // directory.
    makeFile(earlierOnPath / "SameTool", executable);
    makeFile(onPath / "sametool", executable);
    fs::create_directories(current / "dironly");
    // A relative directory names a place only from where this process stands.
    std::string const relative = fs::relative(onPath / "bin", fs::current_path()).string();
    // A missing directory, an empty entry and a relative one come first, to show that none of them
    // stops the search.
    std::string const searchPath
        = "/nonexistent::" + relative + ":" + earlierOnPath.path().string() + ":" + onPath.path().string();
    Drives const drives {current.path()};
    struct Case {
        std::string typed;
        fs::path found;
        std::string failure;
    };
    // "DATE.EXE" is not in the current directory with or without its extension; on the search path
    // its stem "DATE" then matches date once case is ignored. "sub\pathtool" names a directory, so
    // the pathtool on the search path does not count.
    Case const cases[] {
        {"Tool.EXE", current / "Tool.EXE", ""},
        {"tool.exe", current / "Tool.EXE", ""},
        {"TOOL", current / "Tool.EXE", ""},
        {"runme", current / "runme", ""},
        {"script", current / "Script.bat", ""},
        {"SUB\\prog", current / "sub" / "Prog.COM", ""},
        {"sub/PROG.com", current / "sub" / "Prog.COM", ""},
        {"C:TOOL", current / "Tool.EXE", ""},
        {(current / "runme").string(), current / "runme", ""},
        {"pathtool", onPath / "pathtool", ""},
        {"PATHTOOL", onPath / "pathtool", ""},
        {"DATE.EXE", onPath / "date", ""},
        {"date.com", onPath / "date", ""},
        // A name as typed anywhere on PATH comes before a case variant.
        {"sametool", onPath / "sametool", ""},
        {"SAMETOOL", earlierOnPath / "SameTool", ""},
        {"RUNME.EXE", current / "runme", ""},
        {"held", {}, "File not found"},
        {"reltool", {}, "File not found"},
        {"date.bat", {}, "File not found"},
        {"sub\\pathtool", {}, "File not found"},
        {"nosuch\\prog", {}, "Path not found"},
        {"nothing", {}, "File not found"},
        {"", {}, "File not found"},
        {"dironly", {}, "File not found"},
        {"plain.txt", {}, "Permission denied"},
    };
    for (Case const& c : cases) {
        // Both outcomes compare with c.failure: a row that should fail but returns breaks both
        // checks in the try block, and one that should succeed but throws has a message that
        // differs from "".
        try {
            EXPECT_EQ(locateProgramFile(drives, c.typed, searchPath), c.found) << c.typed;
            EXPECT_EQ(c.failure, "") << c.typed;
        } catch (console::FatalError const& error) {
            EXPECT_EQ(error.message, c.failure) << c.typed;
        }
    }
}

TEST(ProgramLookup, RunsBatchAndShellFilesThroughTheShell)
{
    for (char const* name : {"GO.BAT", "go.bat", "start.sh", "RUN.Sh"})
        EXPECT_TRUE(runsThroughShell(name)) << name;
    // "bat" has no extension at all, and ".bash" differs in length from both ".bat" and ".sh".
    for (char const* name : {"GO.EXE", "bat", "go.bash", "GO.COM"})
        EXPECT_FALSE(runsThroughShell(name)) << name;
}

}
}
