#pragma once
#include <string>

#include "platform/file_descriptor.h"

namespace platform {

// Opens a data file as openRegularFile does and takes an exclusive lock on it
// (flock). A rewrite by another program replaces the file while we wait for
// the lock; then the lock is on the old file, and the new one is opened and
// locked instead. Any failure throws FatalError with its message.
FileDescriptor openLocked(std::string const& path, int flags);

// A second descriptor of the locked file, for a line source to own while the
// lock stays with the first.
FileDescriptor duplicateForReading(FileDescriptor const& file);

}
