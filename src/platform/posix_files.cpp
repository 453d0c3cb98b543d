#include "platform/posix_files.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "console/fatal_error.h"
#include "platform/descriptor_bytes.h"
#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/regular_file.h"
#include "platform/replacement_file.h"
#include "platform/temporary_names.h"
#include "platform/write_all.h"

namespace platform {

namespace {

FileDescriptor openOrFail(std::string const& path, int flags)
{
    FileDescriptor file = openRegularFile(path, flags);
    if (!file.valid())
        failWithErrno();
    return file;
}

// Opens the file and locks it. A rewrite by another program replaces the file
// while we wait for the lock; then the lock is on the old file, and the new
// one is opened and locked instead.
FileDescriptor openLocked(std::string const& path, int flags)
{
    for (;;) {
        FileDescriptor file = openOrFail(path, flags);
        if (retryOnInterrupt([&] { return ::flock(file.get(), LOCK_EX); }) < 0)
            failWithErrno();
        struct stat opened {
        }, named {};
        if (::fstat(file.get(), &opened) < 0)
            failWithErrno();
        if (::stat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            return file;
    }
}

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
    return size == 0 || (retryOnInterrupt([&] {
        return ::pread(descriptor, &last, 1, size - 1);
    }) == 1 && console::isLineEndByte(last));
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

PosixFiles::PosixFiles(std::filesystem::path directory) : directory_ {std::move(directory)}
{
}

std::string PosixFiles::pathOf(std::string const& name) const
{
    return (directory_ / name).string();
}

void PosixFiles::ensureFile(std::string const& name)
{
    std::string const path = pathOf(name);
    // An existing file needs no access rights, so a read-only calendar can be
    // browsed; only a missing one is created.
    FileDescriptor file = openRegularFile(path, O_PATH);
    if (!file.valid() && errno == ENOENT)
        file = openRegularFile(path, O_WRONLY | O_CREAT);
    if (!file.valid())
        failWithErrno();
    removeLeftoverTemporaries(path);
}

std::unique_ptr<console::LineSource> PosixFiles::readLines(std::string const& name)
{
    return std::make_unique<console::LineSource>(linesOf(openOrFail(pathOf(name), O_RDONLY)));
}

std::unique_ptr<console::LineSource> PosixFiles::readLinesIfPresent(std::string const& name)
{
    FileDescriptor file = openRegularFile(pathOf(name), O_RDONLY);
    if (!file.valid()) {
        if (errno == ENOENT)
            return nullptr;
        failWithErrno();
    }
    return std::make_unique<console::LineSource>(linesOf(std::move(file)));
}

void PosixFiles::appendLines(std::string const& name, std::string_view lines)
{
    // Read access too: the last byte tells whether the file ends in a line end.
    FileDescriptor file = openLocked(pathOf(name), O_RDWR | O_APPEND | O_CREAT);
    appendLocked(file, lines);
}

void PosixFiles::appendAfterReading(std::string const& name,
    std::function<std::string(console::LineSource& lines)> const& compose)
{
    FileDescriptor file = openLocked(pathOf(name), O_RDWR | O_APPEND | O_CREAT);
    FileDescriptor reading {::dup(file.get())};
    if (!reading.valid())
        failWithErrno();
    console::LineSource lines = linesOf(std::move(reading));
    std::string const added = compose(lines);
    if (!added.empty())
        appendLocked(file, added);
}

}

namespace platform {

namespace {

// True when the open file holds exactly these bytes.
bool holdsExactly(int descriptor, std::string_view content)
{
    struct stat file { };
    if (::fstat(descriptor, &file) < 0)
        failWithErrno();
    if (static_cast<std::uint64_t>(file.st_size) != content.size())
        return false;
    std::string held(content.size(), '\0');
    std::size_t got = 0;
    while (got < held.size()) {
        ssize_t const read = retryOnInterrupt(
            [&] { return ::pread(descriptor, held.data() + got, held.size() - got, static_cast<off_t>(got)); });
        if (read < 0)
            failWithErrno();
        if (read == 0)
            return false;
        got += static_cast<std::size_t>(read);
    }
    return held == content;
}

// True when anything, a dangling link included, has this path.
bool isTaken(std::string const& path)
{
    struct stat held { };
    if (::lstat(path.c_str(), &held) == 0)
        return true;
    if (errno != ENOENT)
        failWithErrno();
    return false;
}

// A whole copy of an open file, streamed, put in place atomically.
void keepCopy(int descriptor, std::string const& copyPath)
{
    struct stat file { };
    if (::fstat(descriptor, &file) < 0)
        failWithErrno();
    ReplacementFile copy {copyPath};
    copy.copyFrom(descriptor, 0, static_cast<std::uint64_t>(file.st_size));
    copy.commit();
}

}

bool PosixFiles::rewriteKeepingIf(std::string const& name, std::function<bool(std::string_view line)> const& keep,
    std::function<bool()> const& confirm)
{
    std::string const path = pathOf(name);
    FileDescriptor locked = openLocked(path, O_RDONLY);
    FileDescriptor reading {::dup(locked.get())};
    if (!reading.valid())
        failWithErrno();
    // First the lines are sorted into kept and dropped; then the kept bytes are
    // copied in large blocks, exactly as they stand in the file.
    std::vector<ByteRange> const dropped = droppedRanges(linesOf(std::move(reading)), keep);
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

std::string PosixFiles::freeCopyName(std::string const& name) const
{
    std::string copyName = name + ".BAK";
    for (int number = 2; isTaken(pathOf(copyName)); ++number)
        copyName = name + ".BAK." + std::to_string(number);
    return copyName;
}

std::string PosixFiles::changeLocked(std::string const& name,
    std::function<std::optional<console::SmallFileChange>(console::LineSource& current)> const& change)
{
    std::string const path = pathOf(name);
    // Read access is enough for the lock, so a read-only file can be read.
    FileDescriptor locked = openLocked(path, O_RDONLY | O_CREAT);
    // A start reads COLORS.DAT this way, and the launcher LAUNCH.DAT, even
    // when nothing is written: what an ended process left is taken away here.
    removeLeftoverTemporaries(path);
    FileDescriptor reading {::dup(locked.get())};
    if (!reading.valid())
        failWithErrno();
    console::LineSource current = linesOf(std::move(reading));
    std::optional<console::SmallFileChange> const changed = change(current);
    if (!changed || holdsExactly(locked.get(), changed->content))
        return {};
    std::string copyName;
    if (changed->keepOld == console::KeepOld::Yes) {
        copyName = freeCopyName(name);
        keepCopy(locked.get(), pathOf(copyName));
    }
    ReplacementFile replacement {path};
    replacement.write(changed->content);
    replacement.commit();
    return copyName;
}

}
