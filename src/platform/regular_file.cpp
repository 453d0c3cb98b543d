#include "platform/regular_file.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

#include "console/fatal_error.h"
#include "platform/failure_message.h"
#include "platform/followed_links.h"
#include "platform/interrupted.h"

namespace platform {

namespace {

[[noreturn]] void failNotRegular()
{
    throw console::FatalError {console::failure::accessError};
}

}

FileDescriptor openRegularFile(std::string const& path, int flags)
{
    LinkedFile const linked = linkedFile(path);
    // A file is never created through a link, which may name any place.
    if (linked.throughLink)
        flags &= ~O_CREAT;
    // O_NOFOLLOW: a link put in the place of the file since it was looked at
    // is not followed. O_NONBLOCK: the open of a FIFO returns at once instead
    // of waiting for its other end; O_NOCTTY: a terminal never becomes ours.
    FileDescriptor file {retryOnInterrupt(
        [&] { return ::open(linked.path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666); })};
    if (!file.valid()) {
        // A FIFO opened for writing with no reader, or a device not there.
        if (errno == ENXIO)
            failNotRegular();
        return file;
    }
    struct stat opened { };
    if (::fstat(file.get(), &opened) < 0)
        failWithErrno();
    if (!S_ISREG(opened.st_mode))
        failNotRegular();
    // Of the flags F_SETFL changes, the data files use only O_APPEND.
    if ((flags & O_PATH) == 0 && ::fcntl(file.get(), F_SETFL, flags & O_APPEND) < 0)
        failWithErrno();
    return file;
}

FileDescriptor openRegularFileOrFail(std::string const& path, int flags)
{
    FileDescriptor file = openRegularFile(path, flags);
    if (!file.valid())
        failWithErrno();
    return file;
}

std::string directoryOf(std::string const& path)
{
    std::string const directory = std::filesystem::path {path}.parent_path().string();
    return directory.empty() ? "." : directory;
}

}
