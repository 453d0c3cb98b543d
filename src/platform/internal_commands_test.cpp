/*
 * Checks the directory and drive commands against a real directory tree, through the strings they
 * answer and the state they leave in Drives. The tables run each case on a new Drives that starts
 * at the tree's root, so no case depends on the one before. The last test instead keeps one Drives
 * through a whole sequence, to show what is remembered per drive.
 */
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
    // toupper is undefined for negative values other than EOF, so a char above 0x7F has to pass
    // through unsigned char first.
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
        std::string path;
        std::string output;
        fs::path directory;
    };
    // The third case mixes a leading blank, forward slashes and a trailing slash; relative_path
    // drops the root's own slash, so just the one written here leads the path. An empty or blank
    // path and a bare "C:" show the directory and change nothing.
    Case const cases[] {
        {"GAMES", "", root / "Games"},
        {typedPath(root) + "\\GAMES\\ARCADE", "", root / "Games" / "Arcade"},
        {" /" + root.relative_path().string() + "/games/", "", root / "Games"},
        {"games\\arcade\\..", "", root / "Games"},
        {".", "", root},
        {"..", "", root.parent_path()},
        {"C:WORK", "", root / "work"},
        {"NOPE", "Invalid directory\n", root},
        {"GAMES\\NOPE", "Invalid directory\n", root},
        {"NOTES.TXT", "Invalid directory\n", root},
        {"1:\\", "Invalid drive specification\n", root},
        {"1:", "Invalid drive specification\n", root},
        {"", "C:" + backslashed(root) + "\n", root},
        {"  ", "C:" + backslashed(root) + "\n", root},
        {"C:", "C:" + backslashed(root) + "\n", root},
    };
    for (Case const& c : cases) {
        Drives drives {root};
        EXPECT_EQ(directoryCommand(drives, c.path), c.output) << c.path;
        // Checked for failing cases too: a refused path must leave the directory at root.
        EXPECT_EQ(drives.currentDirectory(), c.directory) << c.path;
    }
}

TEST(InternalCommands, SelectADriveByItsLetter)
{
    Tree const tree;
    fs::path const root = tree.root.path();
    struct Case {
        std::string drive;
        std::string output;
        char current;
    };
    Case const cases[] {
        {"D", "", 'D'},
        {"  c  ", "", 'C'},
        {"", "", 'C'},
        {" ", "", 'C'},
        {"1", "Invalid drive specification\n", 'C'},
        {"DE", "Invalid drive specification\n", 'C'},
    };
    // The drive must stay C after a refused or empty letter, so both the output and the current
    // drive are compared.
    for (Case const& c : cases) {
        Drives drives {root};
        EXPECT_EQ(driveCommand(drives, c.drive), c.output) << c.drive;
        EXPECT_EQ(drives.currentDrive(), c.current) << c.drive;
    }
}

TEST(InternalCommands, EveryDriveKeepsItsOwnDirectory)
{
    Tree const tree;
    fs::path const root = tree.root.path();
    Drives drives {root};
    EXPECT_EQ(driveCommand(drives, "D"), "");
    EXPECT_EQ(directoryCommand(drives, "work"), "");
    // Moves C's directory while D stays current; the move shows in currentDirectory only once C is
    // selected below.
    EXPECT_EQ(directoryCommand(drives, "C:Games"), "");
    EXPECT_EQ(drives.currentDrive(), 'D');
    EXPECT_EQ(drives.currentDirectory(), root / "work");
    EXPECT_EQ(driveCommand(drives, "c"), "");
    EXPECT_EQ(drives.currentDirectory(), root / "Games");
    EXPECT_EQ(drives.directoryOf('d'), root / "work");
}

}
}
