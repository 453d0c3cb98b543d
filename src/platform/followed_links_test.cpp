/*
 * Checks the rule for following links twice: first mayFollowLink alone, on made-up owners and
 * modes that need no files or rights, then linkedFile on a real link in a shared directory.
 */
#include "platform/followed_links.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "console/fatal_error.h"
#include "support/temp_dir.h"

namespace {

constexpr uid_t user = 1000;
constexpr uid_t other = 1001;
constexpr uid_t root = 0;

// Fills just the two fields mayFollowLink reads, the mode and the owner.
struct stat directory(mode_t mode, uid_t owner)
{
    struct stat status { };
    status.st_mode = S_IFDIR | mode;
    status.st_uid = owner;
    return status;
}

}

TEST(FollowedLinks, ALinkWhereAnyoneMayWriteIsFollowedOnlyWhenItsOwnerIsTheUserOrTheDirectorys)
{
    struct Case {
        char const* what;
        uid_t linkOwner;
        mode_t mode;
        uid_t directoryOwner;
        bool followed;
    };
    // In 0775 others have no write bit, so any owner will do. In 0777 owned by root, a link of
    // 1001 matches neither user 1000 nor owner 0 and is refused.
    Case const cases[] {
        {"another's link in a directory only its owner may write", other, 0755, other, true},
        {"another's link in a group's directory", other, 0775, root, true},
        {"the user's own link in a sticky directory anyone may write", user, 01777, root, true},
        {"the directory owner's link there", other, 01777, other, true},
        {"another's link there", other, 01777, root, false},
        {"another's link where anyone may write, not sticky", other, 0777, root, false},
        {"another's link where anyone may write and the user owns the directory", other, 0777, user, false},
    };
    for (Case const& link : cases)
        EXPECT_EQ(platform::mayFollowLink(link.linkOwner, directory(link.mode, link.directoryOwner), user),
            link.followed)
            << link.what;
}

TEST(FollowedLinks, AnotherUsersLinkInASharedDirectoryIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir / "shared");
    std::filesystem::permissions(dir / "shared", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::create_symlink(dir / "target", dir / "shared/COLORS.DAT");
    std::string const link = (dir / "shared/COLORS.DAT").string();
    // Root made both the link and the directory, so the link is followed at first. The target is
    // not created here, which shows that the end of a link need not exist.
    EXPECT_TRUE(platform::linkedFile(link).throughLink);
    EXPECT_EQ(platform::linkedFile(link).path, (dir / "target").string());
    // lchown changes the link itself, not its target; its owner is now neither root nor the
    // directory's owner.
    ASSERT_EQ(::lchown(link.c_str(), 12345, 12345), 0);
    try {
        platform::linkedFile(link);
        ADD_FAILURE() << "another user's link was followed";
    } catch (console::FatalError const& error) {
        EXPECT_EQ(error.message, "Permission denied");
    }
}
