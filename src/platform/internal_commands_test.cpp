#include "platform/internal_commands.h"

#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string backslashed(fs::path const& path)
{
    std::string text = path.string();
    for (char& character : text)
        if (character == '/')
            character = '\\';
    return text;
}

// The path as a DOS user types it: upper case, backslashes.
std::string typedPath(fs::path const& path)
{
    std::string typed = backslashed(path);
    for (char& character : typed)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return typed;
}

struct Tree {
    Tree()
    {
        fs::create_directories(root.path() / "Games" / "Arcade");
        fs::create_directories(root.path() / "work");
        root.write("notes.txt", "");
    }
    testing_support::TempDir root;
};

TEST(InternalCommands, ChangeTheCurrentDirectoryAsDosDoes)
{
    Tree const tree;
    fs::path const root = tree.root.path();
    struct Case {
        std::string command;
        std::string output;
        fs::path directory;
    };
    Case const cases[] {
        {"CD GAMES", "", root / "Games"},
        {"CD" + typedPath(root) + "\\GAMES\\ARCADE", "", root / "Games" / "Arcade"},
        {"cd /" + root.relative_path().string() + "/games/", "", root / "Games"},
        {"CD games\\arcade\\..", "", root / "Games"},
        {"chdir .", "", root},
        {"CD..", "", root.parent_path()},
        {"CD C:WORK", "", root / "work"},
        {"CD NOPE", "Invalid directory\n", root},
        {"CD GAMES\\NOPE", "Invalid directory\n", root},
        {"CD NOTES.TXT", "Invalid directory\n", root},
        {"CD 1:\\", "Invalid drive specification\n", root},
        {"CD", "C:" + backslashed(root) + "\n", root},
        {"1:", "Invalid drive specification\n", root},
        {"  c:  ", "", root},
        {":", "", root},
        {"", "", root},
    };
    for (Case const& c : cases) {
        Drives drives {root};
        EXPECT_EQ(runInternalCommand(drives, c.command), c.output) << c.command;
        EXPECT_EQ(drives.currentDirectory(), c.directory) << c.command;
    }
}

TEST(InternalCommands, EveryDriveKeepsItsOwnDirectory)
{
    Tree const tree;
    fs::path const root = tree.root.path();
    Drives drives {root};
    EXPECT_EQ(runInternalCommand(drives, "D:"), "");
    EXPECT_EQ(runInternalCommand(drives, "CD work"), "");
    EXPECT_EQ(runInternalCommand(drives, "CD C:Games"), "");
    EXPECT_EQ(drives.currentDrive(), 'D');
    EXPECT_EQ(drives.currentDirectory(), root / "work");
    EXPECT_EQ(runInternalCommand(drives, "c:"), "");
    EXPECT_EQ(drives.currentDirectory(), root / "Games");
    EXPECT_EQ(drives.directoryOf('d'), root / "work");
}

TEST(InternalCommands, LeaveOtherCommandLinesToTheInterpreter)
{
    Drives drives {"/"};
    for (char const* command : {"CDROM", "echo CD", "C:\\DOS\\EDIT", "cls"})
        EXPECT_EQ(runInternalCommand(drives, command), std::nullopt) << command;
}

}
}
