#pragma once
#include <string>
#include <string_view>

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
    // The line and CR LF.
    void writeLine(std::string_view line);
    void commit();

private:
    void flushBuffer();

    std::string target_;
    std::string temporary_;
    FileDescriptor file_;
    std::string buffer_;
    bool committed_ = false;
};

}
