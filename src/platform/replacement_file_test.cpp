/*
 * Checks what a rewrite leaves of a file's links, names, mode, owner and group, using real files
 * in temporary directories. Three tests send a file through rewriteBothWays, so a whole change and
 * a line-by-line erase must both keep them, and compare the end with one expected text. The last
 * test runs five operations as an ordinary user on a read-only file, since root would pass the
 * permission checks. Listing the directories afterwards shows whether a temporary was left behind.
 */
#include "platform/replacement_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "console/fatal_error.h"
#include "platform/posix_files.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::namesIn;
using testing_support::TempDir;

constexpr uid_t nobody = testing_support::OrdinaryUser::nobody;

// Follows symbolic links, as stat does. A failing stat is recorded as a test failure but does not
// stop the test, and the status then comes back zeroed.
struct stat statusOf(fs::path const& file)
{
    struct stat status { };
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

// Gives the whole new content of a small file, as the colours and the
// launcher list are changed.
std::function<std::optional<console::SmallFileChange>(console::LineSource&)> becomes(std::string content)
{
    // The content is captured by value, so the returned function stays usable after the parameter
    // is gone. The current lines are ignored.
    return [content](console::LineSource&) { return console::SmallFileChange {content}; };
}

bool goAhead()
{
    return true;
}

// The rewrites of the system, one after the other: a whole replacement (the
// colours, the launcher list), then an erase of one appointment.
void rewriteBothWays(fs::path const& directory, std::string const& name)
{
    // The first step leaves four lines, the second drops "@2" and "gone" from them. The predicate
    // compares without line ends, while the content is given with \r\n.
    platform::PosixFiles files {directory};
    files.changeLocked(name, becomes("@1\r\nkept\r\n@2\r\ngone\r\n"));
    files.rewriteKeepingIf(
        name, [](std::string_view line) { return line != "@2" && line != "gone"; }, goAhead);
}

// What is left after both steps. After the first step alone the "@2" and "gone" lines would still
// follow, so matching this proves that the erase took effect too.
constexpr char const* rewritten = "@1\r\nkept\r\n";

// A group of ours other than our own group, for a file that has it.
std::optional<gid_t> otherGroup()
{
    // Root may give a file any group number, whether or not a group of that number exists.
    if (::geteuid() == 0)
        return 12345;
    // Called with size 0, getgroups only counts the groups; the second call fills them in.
    std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(groups.size()), groups.data());
    // An ordinary user may give a file only to a group he is in. His own group is passed over,
    // because a newly made file would commonly have it anyway and the test would prove nothing.
    for (gid_t const group : groups)
        if (group != ::getegid())
            return group;
    return std::nullopt;
}

}

TEST(ReplacementFile, ASymbolicLinkStaysALinkToTheRewrittenFile)
{
    TempDir dir;
    fs::create_directory(dir / "synced");
    dir.write("synced/DATEDATA.DAT", "old\r\n");
    fs::create_symlink("synced/DATEDATA.DAT", dir / "DATEDATA.DAT");
    fs::create_symlink(dir / "DATEDATA.DAT", dir / "SECOND.DAT");
    // The second name goes through two links, an absolute one and then a relative one, before it
    // reaches the file.
    for (std::string const name : {"DATEDATA.DAT", "SECOND.DAT"}) {
        rewriteBothWays(dir.path(), name);
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
        EXPECT_EQ(dir.read("synced/DATEDATA.DAT"), rewritten) << name;
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> {"DATEDATA.DAT", "SECOND.DAT", "synced"})) << name;
        // The temporary belongs beside the real file, not beside the link, so both directories are
        // checked for leftovers.
        EXPECT_EQ(namesIn(dir / "synced"), std::vector<std::string> {"DATEDATA.DAT"}) << name;
    }
}

TEST(ReplacementFile, AHardLinkedFileKeepsAllItsNames)
{
    TempDir dir;
    // These 38 bytes shrink to 20 and then to 10, so writing over them in place without cutting
    // the file would leave a tail of old text.
    dir.write("DATEDATA.DAT", "old content, longer than the new one\r\n");
    fs::create_hard_link(dir / "DATEDATA.DAT", dir / "BACKUP.DAT");
    ino_t const before = statusOf(dir / "DATEDATA.DAT").st_ino;
    rewriteBothWays(dir.path(), "DATEDATA.DAT");
    EXPECT_EQ(dir.read("DATEDATA.DAT"), rewritten);
    EXPECT_EQ(dir.read("BACKUP.DAT"), rewritten);
    // The same inode shows that the file was written over in place. A rename would put a new inode
    // under this name and leave BACKUP.DAT with the old content.
    EXPECT_EQ(statusOf(dir / "DATEDATA.DAT").st_ino, before);
    EXPECT_EQ(statusOf(dir / "BACKUP.DAT").st_nlink, 2u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> {"BACKUP.DAT", "DATEDATA.DAT"}));
}

TEST(ReplacementFile, TheNewFileKeepsModeGroupAndOwner)
{
    std::optional<gid_t> const group = otherGroup();
    if (!group)
        GTEST_SKIP() << "the test user is in no second group to give the file";
    TempDir dir;
    dir.write("COLORS.DAT", "7\r\n");
    // Only root can give a file away, so other users test with themselves as the owner.
    uid_t const owner = ::geteuid() == 0 ? nobody : ::geteuid();
    ASSERT_EQ(::chown((dir / "COLORS.DAT").c_str(), owner, *group), 0);
    ASSERT_EQ(::chmod((dir / "COLORS.DAT").c_str(), 0640), 0);
    rewriteBothWays(dir.path(), "COLORS.DAT");
    struct stat const after = statusOf(dir / "COLORS.DAT");
    EXPECT_EQ(dir.read("COLORS.DAT"), rewritten);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_gid, *group);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

namespace {

// What an operation gave: "done", or the message it ended with.
std::string outcomeOf(std::function<void()> const& operation)
{
    // Only a FatalError becomes text; another exception would leave this function and fail the
    // test.
    try {
        operation();
        return "done";
    } catch (console::FatalError const& error) {
        return error.message;
    }
}

}

TEST(ReplacementFile, AFileThatMayNotBeWrittenIsNeverReplacedButCanBeRead)
{
    TempDir dir;
    std::string const content = "@12-05-19942\r\nDentist\r\n\r\n";
    dir.write("DATEDATA.DAT", content);
    ASSERT_EQ(::chmod((dir / "DATEDATA.DAT").c_str(), 0444), 0);
    std::string report;
    {
        // The user object lives for this block only: the file is set up before it and the results
        // are checked after it.
        testing_support::OrdinaryUser const user {dir.path()};
        if (!user.acting())
            GTEST_SKIP() << "cannot act as an ordinary user here";
        platform::PosixFiles files {dir.path()};
        report = outcomeOf([&] { files.ensureFile("DATEDATA.DAT"); });
        report += ", " + outcomeOf([&] {
            auto lines = files.readLines("DATEDATA.DAT");
            // Throwing the error type that outcomeOf catches makes a wrong line appear in the
            // report as "misread" instead of "done".
            if (lines->nextLine() != "@12-05-19942")
                throw console::FatalError {"misread"};
        });
        report += ", " + outcomeOf([&] { files.appendLines("DATEDATA.DAT", "@1\r\n"); });
        report += ", " + outcomeOf([&] { files.changeLocked("DATEDATA.DAT", becomes("new\r\n")); });
        report += ", " + outcomeOf([&] {
            files.rewriteKeepingIf(
                "DATEDATA.DAT", [](std::string_view) { return false; }, goAhead);
        });
    }
    // In order: ensure, read, append, change, erase. The first two need no write access.
    EXPECT_EQ(report, "done, done, Permission denied, Permission denied, Permission denied");
    EXPECT_EQ(dir.read("DATEDATA.DAT"), content);
    EXPECT_EQ(statusOf(dir / "DATEDATA.DAT").st_mode & 07777, 0444u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"DATEDATA.DAT"});
}
