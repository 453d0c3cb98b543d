#include "platform/replacement_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/failure_message.h"

namespace platform {

namespace {

constexpr std::size_t bufferLimit = 64 * 1024;

// The mode of the file being replaced, or what a new file would get.
mode_t modeFor(std::string const& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    mode_t const mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncDirectoryOf(std::string const& target)
{
    std::string directory = std::filesystem::path {target}.parent_path().string();
    if (directory.empty())
        directory = ".";
    FileDescriptor folder {::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.valid())
        ::fsync(folder.get());
}

}

ReplacementFile::ReplacementFile(std::string target) : target_ {std::move(target)}
{
    std::filesystem::path const path {target_};
    temporary_ = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    int const descriptor = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor < 0)
        failWithErrno();
    file_ = FileDescriptor {descriptor};
    if (::fchmod(descriptor, modeFor(target_)) < 0) {
        ::unlink(temporary_.c_str());
        failWithErrno();
    }
}

ReplacementFile::~ReplacementFile()
{
    if (!committed_)
        ::unlink(temporary_.c_str());
}

void ReplacementFile::write(std::string_view bytes)
{
    buffer_ += bytes;
    if (buffer_.size() >= bufferLimit)
        flushBuffer();
}

void ReplacementFile::flushBuffer()
{
    std::string_view rest {buffer_};
    while (!rest.empty()) {
        ssize_t const written = ::write(file_.get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            failWithErrno();
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
}

void ReplacementFile::copyFrom(int source, std::uint64_t from, std::uint64_t to)
{
    flushBuffer();
    auto offset = static_cast<off_t>(from);
    while (static_cast<std::uint64_t>(offset) < to) {
        std::size_t const wanted = static_cast<std::size_t>(std::min<std::uint64_t>(to - static_cast<std::uint64_t>(offset), 1 << 30));
        ssize_t const copied = ::copy_file_range(source, &offset, file_.get(), nullptr, wanted, 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            copyByReading(source, offset, to);
            return;
        }
        if (copied < 0)
            failWithErrno();
        if (copied == 0)
            return;
    }
}

// For file systems that cannot copy between files themselves.
void ReplacementFile::copyByReading(int source, off_t offset, std::uint64_t to)
{
    std::string block(bufferLimit, '\0');
    while (static_cast<std::uint64_t>(offset) < to) {
        std::size_t const wanted = static_cast<std::size_t>(std::min<std::uint64_t>(to - static_cast<std::uint64_t>(offset), block.size()));
        ssize_t const got = ::pread(source, block.data(), wanted, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failWithErrno();
        if (got == 0)
            return;
        offset += got;
        write(std::string_view {block.data(), static_cast<std::size_t>(got)});
    }
    flushBuffer();
}

void ReplacementFile::commit()
{
    flushBuffer();
    if (::fsync(file_.get()) < 0)
        failWithErrno();
    if (::rename(temporary_.c_str(), target_.c_str()) < 0)
        failWithErrno();
    committed_ = true;
    syncDirectoryOf(target_);
}

}
