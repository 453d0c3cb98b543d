#pragma once
#include <cstddef>
#include <span>
#include <string>

#include <unistd.h>

#include "platform/file_descriptor.h"

namespace platform {

// An input the user names on the command line, such as the calendar an
// import reads: a file, or standard input for "-". A FIFO or a device is
// read as standard input is, whatever it is: opening one never waits for a
// writer (a FIFO that has none reads as empty), and what is read is bounded
// by the reader, not here.
class InputFile {
public:
    // A file that cannot be opened throws FatalError with the system's
    // message.
    explicit InputFile(std::string const& name);
    // Fills the start of buffer; 0 at the end. A failure throws FatalError.
    std::size_t read(std::span<char> buffer);

private:
    FileDescriptor opened_;
    int descriptor_ = STDIN_FILENO;
};

}
