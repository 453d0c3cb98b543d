#pragma once
#include <filesystem>

namespace handover {

// A copy of a text file in memory with DOS line ends made Linux ones: CR LF,
// and a CR alone, become LF. The copy is sealed against change and is open
// on the returned descriptor, which a started program inherits, so a shell
// can read it as /dev/fd/N; the file itself is never written. Throws
// FatalError when the file cannot be read.
int lineEndedCopy(std::filesystem::path const& file);

}
