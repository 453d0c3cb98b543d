#pragma once
#include <string>

namespace platform {

// The temporary file of a rewrite is named after the file it replaces and the
// process writing it: ".NAME.<pid>.XXXXXX" beside the file, the X's for
// mkostemp to fill in.
std::string temporaryPatternFor(std::string const& target);

// Removes the temporaries of the file left by processes that no longer run (a
// kill in the middle of a rewrite). Nothing else is touched: not another
// name, not the temporary of a running process, not anything but a plain
// file. Failures are ignored; a leftover stays for the next time.
void removeLeftoverTemporaries(std::string const& target);

}
