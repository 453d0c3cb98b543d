#pragma once
#include <string>

#include "platform/posix_files.h"
#include "support/temp_dir.h"

namespace testing_support {

// What `read` makes of the lines of a data file called `name` that holds
// `content`, read through the file reader from a directory of its own.
template<typename Read>
auto readThroughFileReader(std::string const& name, std::string const& content, Read read)
{
    TempDir const dir;
    dir.write(name, content);
    platform::PosixFiles files {dir.path()};
    return read(*files.readLines(name));
}

}
