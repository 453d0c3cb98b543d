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

std::vector<console::LinesRewrite::Dropped> droppedRanges(console::LineSource& lines,
    std::function<bool(std::string_view line)> const& keep)
{
    std::vector<console::LinesRewrite::Dropped> dropped;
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

// Works out the change from the lines of the locked file and writes the file
// anew with it, so a signal, a kill or a full disk at any moment leaves it as
// it was or whole with the change. The kept bytes are copied in large blocks,
// exactly as they stand in the file.
bool rewriteLocked(std::string const& path, FileDescriptor const& locked,
    std::function<std::optional<console::LinesRewrite>(console::LineSource& lines)> const& change)
{
    console::LineSource lines = linesOf(duplicateForReading(locked));
    std::optional<console::LinesRewrite> const rewrite = change(lines);
    if (!rewrite)
        return false;
    struct stat file { };
    if (::fstat(locked.get(), &file) < 0)
        failWithErrno();
    auto const size = static_cast<std::uint64_t>(file.st_size);
    ReplacementFile replacement {path};
    std::uint64_t from = 0;
    for (console::LinesRewrite::Dropped const range : rewrite->dropped) {
        replacement.copyFrom(locked.get(), from, range.begin);
        from = range.end;
    }
    replacement.copyFrom(locked.get(), from, size);
    // Kept bytes that end before the end of the file end where a dropped run
    // begins, at the start of a line.
    if (!rewrite->added.empty() && from < size && !endsWithLineEnd(locked.get(), file.st_size))
        replacement.write("\r\n");
    replacement.write(rewrite->added);
    replacement.commit();
    return true;
}

}

void appendComposedLines(std::string const& path, std::function<std::string(console::LineSource& lines)> const& compose)
{
    rewriteComposedLines(path, [&](console::LineSource& lines) -> std::optional<console::LinesRewrite> {
        std::string added = compose(lines);
        if (added.empty())
            return std::nullopt;
        return console::LinesRewrite {{}, std::move(added)};
    });
}

bool rewriteComposedLines(std::string const& path,
    std::function<std::optional<console::LinesRewrite>(console::LineSource& lines)> const& change)
{
    return rewriteLocked(path, openLocked(path, O_RDONLY | O_CREAT), change);
}

bool rewriteKeepingLines(std::string const& path, std::function<bool(std::string_view line)> const& keep,
    std::function<bool()> const& confirm)
{
    return rewriteLocked(path, openLocked(path, O_RDONLY), [&](console::LineSource& lines) {
        std::vector<console::LinesRewrite::Dropped> dropped = droppedRanges(lines, keep);
        return confirm() ? std::optional {console::LinesRewrite {std::move(dropped), {}}} : std::nullopt;
    });
}

}
