/*
 * Runs a real folder through listing and expected names together, and checks that the merged
 * entries are sorted, named once each and marked with the reason when they are no item file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "sync/vdir_folder.h"

namespace syncing {

namespace {

// A name and why it is bad ("" for an item file), as the entries give it.
std::vector<std::pair<std::string, std::string>> namesAndFaults(std::vector<FolderEntry> const& entries)
{
    std::vector<std::pair<std::string, std::string>> found;
    for (FolderEntry const& entry : entries)
        found.emplace_back(entry.name, std::string {entry.metadata.bad});
    return found;
}

TEST(VdirFolder, GivesTheListedFilesAndAsksOnlyExpectedNamesOfItsOwn)
{
    testing_support::TempDir const directory;
    directory.write("outside.ics", "not to be looked at");
    std::filesystem::create_directory(directory / "cal");
    directory.write("cal/b.ics", "12345");
    directory.write("cal/a.ics", "");
    directory.write("cal/.daywise-sync", "the state");
    std::filesystem::create_directory(directory / "cal/sub");
    // The target is relative to the link's own folder, so it resolves to the file beside cal,
    // whose parent is not cal.
    std::filesystem::create_symlink("../outside.ics", directory / "cal/out.ics");
    VdirFolder const folder {(directory / "cal").string()};
    // Keeps a reference to folder, so it is declared after it and destroyed first.
    FolderEntries entries {folder};
    // The path, the dot-file and the empty name are dropped before any metadata is asked, and the
    // second b.ics is merged into the first.
    entries.expect({"b.ics", "gone.ics", "../outside.ics", ".daywise-sync", "b.ics", ""});
    std::vector<FolderEntry> const taken = entries.take();
    using Found = std::pair<std::string, std::string>;
    EXPECT_EQ(namesAndFaults(taken), (std::vector<Found> {{"a.ics", ""}, {"b.ics", ""},
                                         {"out.ics", "a symbolic link out of the folder"}, {"sub", "a subdirectory"}}));
    EXPECT_EQ(taken[1].metadata.size, 5u);
    EXPECT_GT(taken[1].metadata.modified, 0);
}

}

}
