#include "platform/followed_links.h"

#include <cerrno>
#include <climits>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/failure_message.h"
#include "platform/file_descriptor.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

// As many links as the system itself follows before it gives ELOOP.
constexpr int mostLinks = 40;

void checkMayFollow(std::string const& link, struct stat const& linkStatus)
{
    struct stat directory { };
    if (::stat(directoryOf(link).c_str(), &directory) < 0)
        failWithErrno();
    if (!mayFollowLink(linkStatus.st_uid, directory, ::geteuid())) {
        errno = EACCES;
        failWithErrno();
    }
}

}

bool mayFollowLink(uid_t linkOwner, struct stat const& directory, uid_t user)
{
    bool const anyoneMayWrite = (directory.st_mode & S_IWOTH) != 0;
    return !anyoneMayWrite || linkOwner == user || linkOwner == directory.st_uid;
}

LinkedFile linkedFile(std::string const& path)
{
    LinkedFile linked {path};
    for (int links = 0; links < mostLinks; ++links) {
        // The link is opened itself, so the owner checked is that of the link
        // whose text is read, even when another takes its name meanwhile.
        FileDescriptor const named {::open(linked.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
        struct stat status { };
        // No file of that name, or one that is no link: the name itself. What
        // keeps it from being opened is told by the open.
        if (!named.valid() || ::fstat(named.get(), &status) < 0 || !S_ISLNK(status.st_mode))
            return linked;
        checkMayFollow(linked.path, status);
        char text[PATH_MAX];
        ssize_t const length = ::readlinkat(named.get(), "", text, sizeof text);
        if (length < 0)
            failWithErrno();
        if (static_cast<std::size_t>(length) == sizeof text) {
            errno = ENAMETOOLONG;
            failWithErrno();
        }
        std::filesystem::path const link {std::string {text, static_cast<std::size_t>(length)}};
        linked.path
            = link.is_absolute() ? link.string() : (std::filesystem::path {directoryOf(linked.path)} / link).string();
        linked.throughLink = true;
    }
    errno = ELOOP;
    failWithErrno();
}

}
