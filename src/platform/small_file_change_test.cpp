/*
 * Checks the copy that changeSmallFile keeps of the old content: whom it is readable by, and that
 * none is made when the file itself cannot be replaced. Both tests use a change that asks for a
 * copy and differs only in what to do with an unwritable file. The second runs as an ordinary
 * user, as root would not be refused.
 */
#include "platform/small_file_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "console/fatal_error.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

using testing_support::namesIn;
using testing_support::TempDir;

// A change that writes the file anew in another form and keeps the old
// content first, as a load does with a file it did not understand.
std::function<std::optional<console::SmallFileChange>(console::LineSource&)> tidying(console::IfUnwritable ifUnwritable)
{
    // The content must differ from what the tests put in the file: a change to what the file
    // already holds ends early, with no copy.
    return [ifUnwritable](console::LineSource&) {
        return console::SmallFileChange {"7\r\n", console::KeepOld::Yes, ifUnwritable};
    };
}

struct stat statusOf(std::filesystem::path const& file)
{
    struct stat status { };
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

}

TEST(SmallFileChange, TheKeptCopyHasTheModeOwnerAndGroupOfTheOriginal)
{
    bool const root = ::geteuid() == 0;
    uid_t const owner = root ? testing_support::OrdinaryUser::nobody : ::geteuid();
    gid_t const group = root ? 12345 : ::getegid();
    // The usual mode of a new file, 0644, is not among these, so a copy made without regard to the
    // original would show. 0604 gives the group less than everyone else.
    for (mode_t const mode : {mode_t {0600}, mode_t {0640}, mode_t {0604}}) {
        // A new directory each round keeps the name COLORS.DAT.BAK free; otherwise the next copy
        // would be COLORS.DAT.BAK.2.
        TempDir dir;
        dir.write("COLORS.DAT", "7 # my own note\r\n");
        ASSERT_EQ(::chown((dir / "COLORS.DAT").c_str(), owner, group), 0);
        ASSERT_EQ(::chmod((dir / "COLORS.DAT").c_str(), mode), 0);
        EXPECT_EQ(platform::changeSmallFile((dir / "COLORS.DAT").string(), tidying(console::IfUnwritable::Fail)),
            "COLORS.DAT.BAK");
        struct stat const copy = statusOf(dir / "COLORS.DAT.BAK");
        EXPECT_EQ(dir.read("COLORS.DAT.BAK"), "7 # my own note\r\n");
        EXPECT_EQ(copy.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(copy.st_uid, owner) << std::oct << mode;
        EXPECT_EQ(copy.st_gid, group) << std::oct << mode;
    }
}

TEST(SmallFileChange, AFileThatMayNotBeWrittenGetsNoCopyAndIsLeftOnlyWhenTheChangeMayBeLeft)
{
    TempDir dir;
    std::string const handEdited = "7 # my own note\r\n";
    dir.write("COLORS.DAT", handEdited);
    // Reading stays allowed, so the lock and the change itself succeed and the refusal comes only
    // when the replacement is begun.
    ASSERT_EQ(::chmod((dir / "COLORS.DAT").c_str(), 0444), 0);
    std::string const path = (dir / "COLORS.DAT").string();
    std::string left;
    std::string failed;
    {
        testing_support::OrdinaryUser const user {dir.path()};
        if (!user.acting())
            GTEST_SKIP() << "cannot act as an ordinary user here";
        // Leaving the file untouched here lets the failing change below start from the same state.
        left = platform::changeSmallFile(path, tidying(console::IfUnwritable::Leave));
        try {
            platform::changeSmallFile(path, tidying(console::IfUnwritable::Fail));
        } catch (console::FatalError const& error) {
            // Without an exception this stays empty and the check on the message fails.
            failed = error.message;
        }
    }
    EXPECT_EQ(left, "");
    EXPECT_EQ(failed, "Permission denied");
    EXPECT_EQ(dir.read("COLORS.DAT"), handEdited);
    // The replacement is tried before the copy is made, so a refusal leaves no COLORS.DAT.BAK.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"COLORS.DAT"});
}
