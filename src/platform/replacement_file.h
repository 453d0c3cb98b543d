#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

#include "platform/file_descriptor.h"

namespace platform {

// The new content of a file, written to a temporary file beside it and put in
// its place by commit(): flushed to disk, then renamed over the old file. A
// replacement that is never committed is removed and the old file stays.
//
// A symbolic link stays a link: the file it names is replaced, through a
// temporary in that file's directory. Links are followed only as linkedFile
// allows, and the file a dangling link names is never created. The new file keeps the old one's mode,
// and its owner and group where the process may set them. A file with more
// than one name (a hard link) is written over in place once the new content
// is safely on disk in the temporary, so every name keeps showing it. A file
// the process may not write, or one that is not a regular file, is refused
// before anything is written.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string const& target);
    // A new file that is to be a copy of an open one takes that file's mode,
    // owner and group, as a rewrite keeps them, so a copy is readable by no
    // one the original keeps out.
    struct OwnedLike {
        int file;
    };
    ReplacementFile(std::string const& target, OwnedLike original);
    ReplacementFile(ReplacementFile const&) = delete;
    ReplacementFile& operator=(ReplacementFile const&) = delete;
    ~ReplacementFile();

    void write(std::string_view bytes);
    // Copies bytes from..to of another open file (to may lie past its end).
    void copyFrom(int source, std::uint64_t from, std::uint64_t to);
    void commit();

private:
    void takeOverOwnership(struct stat const* original);
    void flushBuffer();
    void writeOverInPlace();

    // The file replaced, symbolic links followed.
    std::string target_;
    // The old file opened for writing; invalid when there is none yet.
    FileDescriptor existing_;
    struct stat existingStatus_ { };
    std::string temporary_;
    FileDescriptor file_;
    std::string buffer_;
    bool committed_ = false;
};

}
