#pragma once
#include <string>

#include <sys/stat.h>

#include "platform/file_descriptor.h"

namespace platform {

// Opens a data file with the flags (O_CLOEXEC is added) and never blocks on
// it: a FIFO, a device or a directory in its place, or a link to one, throws
// FatalError with "Path/File access error" and is never read or written.
// Links are followed only as linkedFile allows, and O_CREAT never creates the
// file a dangling link names. Any other failure gives an invalid descriptor
// with errno set (ENOENT for a missing file). With O_PATH the file needs no
// access rights at all.
FileDescriptor openRegularFile(std::string const& path, int flags);

// As openRegularFile, but every failure throws FatalError with its message.
FileDescriptor openRegularFileOrFail(std::string const& path, int flags);

// The directory a data file's name is in: "." for a bare name.
std::string directoryOf(std::string const& path);

// True when the two stand for one file: the same inode of the same device.
inline bool isSameFile(struct stat const& one, struct stat const& other)
{
    return one.st_ino == other.st_ino && one.st_dev == other.st_dev;
}

}
