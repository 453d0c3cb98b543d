/*
 * Opens a file under an exclusive lock, trying again until the locked file is the one its name
 * stands for.
 */
#include "platform/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/regular_file.h"

namespace platform {

FileDescriptor openLocked(std::string const& path, int flags)
{
    for (;;) {
        FileDescriptor file = openRegularFileOrFail(path, flags);
        if (retryOnInterrupt([&] { return ::flock(file.get(), LOCK_EX); }) < 0)
            failWithErrno();
        struct stat opened {
        }, named {};
        if (::fstat(file.get(), &opened) < 0)
            failWithErrno();
        // Otherwise the name is gone or leads to another file; the descriptor closes, which drops
        // its lock, and the path is opened afresh.
        if (::stat(path.c_str(), &named) == 0 && isSameFile(named, opened))
            return file;
    }
}

// Both descriptors share one file position, so reading through either moves the other.
FileDescriptor duplicateForReading(FileDescriptor const& file)
{
    FileDescriptor reading {::dup(file.get())};
    if (!reading.valid())
        failWithErrno();
    return reading;
}

}
