/*
 * Runs the commands against a real directory tree and checks both the printed text and the state
 * left in Drives. A table covers single commands, each from a fresh start; a second test runs a
 * sequence on one object to show that the drives do not disturb each other.
 */
#include "handover/internal_commands.h"

#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace handover {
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
    // The upper case reaches the names above the temporary directory too, so a path built from
    // this has to be matched without regard to case at every level from the root down.
    std::string typed = backslashed(path);
    for (char& character : typed)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return typed;
}

struct Tree {
    Tree()
    {
        // The names on disk are in mixed and lower case while the cases type them differently, so
        // an expected directory proves that the spelling on disk was taken over.
        fs::create_directories(root.path() / "Games" / "Arcade");
        fs::create_directories(root.path() / "work");
        // A file, so that "NOTES.TXT" matches by name and still fails as a directory.
        root.write("notes.txt", "");
    }
    testing_support::TempDir root;
};

TEST(InternalCommands, ChangeTheCurrentDriveAndDirectoryAsDosDoes)
{
    Tree const tree;
    fs::path const root = tree.root.path();
    auto const cd = directoryCommand;
    auto const drive = driveCommand;
    struct Case {
        // Both commands share this signature, which lets one table hold the cases of either.
        std::string (*command)(Drives&, std::string_view);
        std::string text;
        std::string output;
        fs::path directory;
        // Cases that leave the drive alone omit this and so also check that C stays current.
        char current = 'C';
    };
    // Failing cases expect the starting root as directory: "GAMES\NOPE" must not stop halfway in
    // Games.
    Case const cases[] {
        {cd, "GAMES", "", root / "Games"},
        {cd, typedPath(root) + "\\GAMES\\ARCADE", "", root / "Games" / "Arcade"},
        {cd, " /" + root.relative_path().string() + "/games/", "", root / "Games"},
        {cd, "games\\arcade\\..", "", root / "Games"},
        {cd, ".", "", root},
        {cd, "..", "", root.parent_path()},
        {cd, "C:WORK", "", root / "work"},
        {cd, "NOPE", "Invalid directory\n", root},
        {cd, "GAMES\\NOPE", "Invalid directory\n", root},
        {cd, "NOTES.TXT", "Invalid directory\n", root},
        {cd, "1:\\", "Invalid drive specification\n", root},
        {cd, "1:", "Invalid drive specification\n", root},
        {cd, "", "C:" + backslashed(root) + "\n", root},
        {cd, "  ", "C:" + backslashed(root) + "\n", root},
        {cd, "C:", "C:" + backslashed(root) + "\n", root},
        {drive, "D", "", root, 'D'},
        {drive, "  c  ", "", root},
        {drive, "", "", root},
        {drive, " ", "", root},
        {drive, "1", "Invalid drive specification\n", root},
        {drive, "DE", "Invalid drive specification\n", root},
    };
    for (Case const& c : cases) {
        // A new object for each case keeps a changed directory or drive from leaking into the
        // next.
        Drives drives {root};
        EXPECT_EQ(c.command(drives, c.text), c.output) << c.text;
        EXPECT_EQ(drives.currentDirectory(), c.directory) << c.text;
        EXPECT_EQ(drives.currentDrive(), c.current) << c.text;
    }
}

TEST(InternalCommands, EveryDriveKeepsItsOwnDirectory)
{
    Tree const tree;
    fs::path const root = tree.root.path();
    Drives drives {root};
    EXPECT_EQ(driveCommand(drives, "D"), "");
    EXPECT_EQ(directoryCommand(drives, "work"), "");
    // Typed while D is current: the letter in the path picks whose directory moves, and the next
    // checks show D still current and still in work.
    EXPECT_EQ(directoryCommand(drives, "C:Games"), "");
    EXPECT_EQ(drives.currentDrive(), 'D');
    EXPECT_EQ(drives.currentDirectory(), root / "work");
    EXPECT_EQ(driveCommand(drives, "c"), "");
    EXPECT_EQ(drives.currentDirectory(), root / "Games");
    // The lower-case letter reaches the same entry that "D" selected, and D's directory has
    // outlasted the switch back to C.
    EXPECT_EQ(drives.directoryOf('d'), root / "work");
}

}
}
