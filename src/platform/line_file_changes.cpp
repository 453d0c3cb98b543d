#include "platform/line_file_changes.h"

#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/descriptor_bytes.h"
#include "platform/locked_file.h"
#include "platform/replacement_file.h"

namespace platform {

namespace {

// A run of lines to leave out: from the first byte of its first line to the
// first byte after the line end of its last.
struct ByteRange {
    std::uint64_t begin;
    std::uint64_t end;
};

std::vector<ByteRange> droppedRanges(console::LineSource lines, std::function<bool(std::string_view line)> const& keep)
{
    std::vector<ByteRange> dropped;
    bool dropping = false;
    while (auto line = lines.nextLine()) {
        std::uint64_t const at = lines.offsetOf(*line);
        bool const kept = keep(*line);
        if (!kept && !dropping)
            dropped.push_back({at, UINT64_MAX});
        if (kept && dropping)
            dropped.back().end = at;
        dropping = !kept;
    }
    return dropped;
}

bool endsWithLineEnd(int descriptor, off_t size)
{
    char last = '\n';
    return size == 0
        || (retryOnInterrupt([&] { return ::pread(descriptor, &last, 1, size - 1); }) == 1 && console::isLineEndByte(last));
}

}

void appendComposedLines(std::string const& path, std::function<std::string(console::LineSource& lines)> const& compose)
{
    FileDescriptor locked = openLocked(path, O_RDONLY | O_CREAT);
    console::LineSource lines = linesOf(duplicateForReading(locked));
    std::string const added = compose(lines);
    if (added.empty())
        return;
    // The file is written anew with the lines at its end, so a signal, a kill
    // or a full disk at any moment leaves it as it was or whole with them.
    struct stat file { };
    if (::fstat(locked.get(), &file) < 0)
        failWithErrno();
    ReplacementFile replacement {path};
    replacement.copyFrom(locked.get(), 0, static_cast<std::uint64_t>(file.st_size));
    if (!endsWithLineEnd(locked.get(), file.st_size))
        replacement.write("\r\n");
    replacement.write(added);
    replacement.commit();
}

bool rewriteKeepingLines(std::string const& path, std::function<bool(std::string_view line)> const& keep,
    std::function<bool()> const& confirm)
{
    FileDescriptor locked = openLocked(path, O_RDONLY);
    // First the lines are sorted into kept and dropped; then the kept bytes are
    // copied in large blocks, exactly as they stand in the file.
    std::vector<ByteRange> const dropped = droppedRanges(linesOf(duplicateForReading(locked)), keep);
    if (!confirm())
        return false;
    struct stat file { };
    if (::fstat(locked.get(), &file) < 0)
        failWithErrno();
    ReplacementFile replacement {path};
    std::uint64_t from = 0;
    for (ByteRange const range : dropped) {
        replacement.copyFrom(locked.get(), from, range.begin);
        from = range.end;
    }
    replacement.copyFrom(locked.get(), from, static_cast<std::uint64_t>(file.st_size));
    replacement.commit();
    return true;
}

}
