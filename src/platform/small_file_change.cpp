#include "platform/small_file_change.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

#include "console/fatal_error.h"
#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/descriptor_bytes.h"
#include "platform/locked_file.h"
#include "platform/replacement_file.h"
#include "platform/temporary_names.h"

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

// The first of PATH.BAK, PATH.BAK.2, PATH.BAK.3, ... that nothing has.
std::string freeCopyPath(std::string const& path)
{
    std::string copyPath = path + ".BAK";
    for (int number = 2; isTaken(copyPath); ++number)
        copyPath = path + ".BAK." + std::to_string(number);
    return copyPath;
}

// A whole copy of an open file, streamed, put in place atomically, with the
// file's mode, owner and group.
void keepCopy(int descriptor, std::string const& copyPath)
{
    struct stat file { };
    if (::fstat(descriptor, &file) < 0)
        failWithErrno();
    ReplacementFile copy {copyPath, ReplacementFile::OwnedLike {descriptor}};
    copy.copyFrom(descriptor, 0, static_cast<std::uint64_t>(file.st_size));
    copy.commit();
}

// The replacement of the file, or none when it may not be written and the
// change may be left.
std::unique_ptr<ReplacementFile> replacementOf(std::string const& path, console::IfUnwritable ifUnwritable)
{
    try {
        return std::make_unique<ReplacementFile>(path);
    } catch (console::FatalError const& error) {
        if (ifUnwritable == console::IfUnwritable::Fail || error.message != console::failure::permissionDenied)
            throw;
        return nullptr;
    }
}

}

std::string changeSmallFile(std::string const& path,
    std::function<std::optional<console::SmallFileChange>(console::LineSource& current)> const& change)
{
    // Read access is enough for the lock, so a read-only file can be read.
    FileDescriptor locked = openLocked(path, O_RDONLY | O_CREAT);
    // A start reads COLORS.DAT this way, and the launcher LAUNCH.DAT, even
    // when nothing is written: what an ended process left is taken away here.
    removeLeftoverTemporaries(path);
    console::LineSource current = linesOf(duplicateForReading(locked));
    std::optional<console::SmallFileChange> const changed = change(current);
    if (!changed || holdsExactly(locked.get(), changed->content))
        return {};
    // The replacement is begun before a copy is kept, so a file that will not
    // be replaced gets no copy.
    std::unique_ptr<ReplacementFile> const replacement = replacementOf(path, changed->ifUnwritable);
    if (!replacement)
        return {};
    std::string copyPath;
    if (changed->keepOld == console::KeepOld::Yes) {
        copyPath = freeCopyPath(path);
        keepCopy(locked.get(), copyPath);
    }
    replacement->write(changed->content);
    replacement->commit();
    return copyPath.empty() ? copyPath : std::filesystem::path {copyPath}.filename().string();
}

}
