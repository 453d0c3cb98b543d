#pragma once
#include <string>
#include <utility>

#include "platform/file_descriptor.h"

namespace platform {

// The temporary file of a rewrite is named after the file it replaces and the
// process writing it: ".NAME.<pid>.XXXXXX" beside the file, the X's for
// mkostemp to fill in.
std::string temporaryPatternFor(std::string const& target);

// Creates the temporary of a rewrite and takes an exclusive lock (flock) on
// it, which its process holds until it ends: that lock, not the process id,
// tells that a temporary is still being written, since a process of another
// PID namespace (a container) or of another machine sharing the directory
// has an id that means nothing here. Gives its name and descriptor.
std::pair<std::string, FileDescriptor> createLockedTemporary(std::string const& target);

// Removes the temporaries of the file left by processes that no longer run (a
// kill in the middle of a rewrite): those no process holds the lock of, whose
// process id names no process here either. Nothing else is touched: not
// another name, not anything but a plain file. Failures are ignored; a
// leftover stays for the next time.
void removeLeftoverTemporaries(std::string const& target);

}
