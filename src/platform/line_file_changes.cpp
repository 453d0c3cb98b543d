#include "platform/line_file_changes.h"

#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "console/fatal_error.h"
#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/line_reader.h"
#include "platform/locked_file.h"
#include "platform/replacement_file.h"
#include "platform/write_all.h"

namespace platform {

namespace {

// A run of lines to leave out: from the first byte of its first line to the
// first byte after the line end of its last.
struct ByteRange {
    std::uint64_t begin;
    std::uint64_t end;
};

std::vector<ByteRange> droppedRanges(LineReader lines, std::function<bool(std::string_view line)> const& keep)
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
        || (retryOnInterrupt([&] { return ::pread(descriptor, &last, 1, size - 1); }) == 1 && isLineEndByte(last));
}

// Adds the lines to a file opened locked for appending; a part-written
// appointment would read back as a damaged one, so a failure cuts the file
// back to what it held.
void appendLocked(FileDescriptor const& file, std::string_view lines)
{
    struct stat before { };
    if (::fstat(file.get(), &before) < 0)
        failWithErrno();
    std::string bytes = endsWithLineEnd(file.get(), before.st_size) ? "" : "\r\n";
    bytes += lines;
    try {
        if (!writeAll(file.get(), bytes) || ::fsync(file.get()) < 0)
            failWithErrno();
    } catch (console::FatalError const&) {
        [[maybe_unused]] int const ignored = ::ftruncate(file.get(), before.st_size);
        throw;
    }
}

}

void appendComposedLines(std::string const& path, std::function<std::string(console::LineSource& lines)> const& compose)
{
    // Read access too: the last byte tells whether the file ends in a line end.
    FileDescriptor file = openLocked(path, O_RDWR | O_APPEND | O_CREAT);
    LineReader lines {duplicateForReading(file)};
    std::string const added = compose(lines);
    if (!added.empty())
        appendLocked(file, added);
}

bool rewriteKeepingLines(std::string const& path, std::function<bool(std::string_view line)> const& keep,
    std::function<bool()> const& confirm)
{
    FileDescriptor locked = openLocked(path, O_RDONLY);
    // First the lines are sorted into kept and dropped; then the kept bytes are
    // copied in large blocks, exactly as they stand in the file.
    std::vector<ByteRange> const dropped = droppedRanges(LineReader {duplicateForReading(locked)}, keep);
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
