#pragma once
#include <cstddef>
#include <span>
#include <string>

#include "platform/file_descriptor.h"

namespace icalendar {

// The calendar an import reads: a file named by the user, or standard input
// for "-". A FIFO or a device is read as standard input is, whatever it is:
// opening one never waits for a writer (a FIFO that has none reads as
// empty), and what is read is bounded by the import, not here.
class CalendarFile {
public:
    // A file that cannot be opened throws FatalError with the system's
    // message.
    explicit CalendarFile(std::string const& name);
    // Fills the start of buffer; 0 at the end. A failure throws FatalError.
    std::size_t read(std::span<char> buffer);

private:
    platform::FileDescriptor opened_;
    int descriptor_;
};

}
