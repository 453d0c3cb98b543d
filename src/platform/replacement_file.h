#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "platform/file_descriptor.h"

namespace platform {

// The new content of a file, written to a temporary file beside it and put in
// its place by commit(): flushed to disk, then renamed over the old file. A
// replacement that is never committed is removed and the old file stays.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string target);
    ReplacementFile(ReplacementFile const&) = delete;
    ReplacementFile& operator=(ReplacementFile const&) = delete;
    ~ReplacementFile();

    void write(std::string_view bytes);
    // Copies bytes from..to of another open file (to may lie past its end).
    void copyFrom(int source, std::uint64_t from, std::uint64_t to);
    void commit();

private:
    void flushBuffer();
    void copyByReading(int source, off_t offset, std::uint64_t to);

    std::string target_;
    std::string temporary_;
    FileDescriptor file_;
    std::string buffer_;
    bool committed_ = false;
};

}
