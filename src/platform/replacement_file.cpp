#include "platform/replacement_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <tuple>

#include <fcntl.h>

#include "platform/failure_message.h"
#include "platform/followed_links.h"
#include "platform/interrupted.h"
#include "platform/regular_file.h"
#include "platform/temporary_names.h"
#include "platform/write_all.h"

namespace platform {

namespace {

constexpr std::size_t bufferLimit = 64 * 1024;
// The mode a new file gets.
mode_t newFileMode()
{
    mode_t const mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncDirectoryOf(std::string const& target)
{
    FileDescriptor folder {::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.valid())
        ::fsync(folder.get());
}

// For file systems that cannot copy between files themselves.
void copyByReading(int source, off_t offset, std::uint64_t to, int destination)
{
    std::string block(bufferLimit, '\0');
    while (static_cast<std::uint64_t>(offset) < to) {
        std::size_t const wanted
            = static_cast<std::size_t>(std::min<std::uint64_t>(to - static_cast<std::uint64_t>(offset), block.size()));
        ssize_t const got = retryOnInterrupt([&] { return ::pread(source, block.data(), wanted, offset); });
        if (got < 0)
            failWithErrno();
        if (got == 0)
            return;
        offset += got;
        if (!writeAll(destination, std::string_view {block.data(), static_cast<std::size_t>(got)}))
            failWithErrno();
    }
}

// Copies bytes from..to of source to the position of destination (to may lie
// past the end of source).
void copyBytes(int source, std::uint64_t from, std::uint64_t to, int destination)
{
    auto offset = static_cast<off_t>(from);
    while (static_cast<std::uint64_t>(offset) < to) {
        std::size_t const wanted
            = static_cast<std::size_t>(std::min<std::uint64_t>(to - static_cast<std::uint64_t>(offset), 1 << 30));
        ssize_t const copied
            = retryOnInterrupt([&] { return ::copy_file_range(source, &offset, destination, nullptr, wanted, 0); });
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            copyByReading(source, offset, to, destination);
            return;
        }
        if (copied < 0)
            failWithErrno();
        if (copied == 0)
            return;
    }
}

}

ReplacementFile::ReplacementFile(std::string const& target)
{
    LinkedFile const linked = linkedFile(target);
    target_ = linked.path;
    // The old file must be one we may write: the rename would go round its
    // mode. A dangling link's file is never created.
    existing_ = openRegularFile(target_, O_WRONLY);
    if (!existing_.valid() && (errno != ENOENT || linked.throughLink))
        failWithErrno();
    if (existing_.valid() && ::fstat(existing_.get(), &existingStatus_) < 0)
        failWithErrno();
    removeLeftoverTemporaries(target_);
    std::tie(temporary_, file_) = createLockedTemporary(target_);
    takeOverOwnership(existing_.valid() ? &existingStatus_ : nullptr);
}

ReplacementFile::ReplacementFile(std::string const& target, OwnedLike original) : ReplacementFile {target}
{
    struct stat status { };
    if (::fstat(original.file, &status) < 0)
        failWithErrno();
    takeOverOwnership(&status);
}

// The mode, owner and group of the original, or those of a new file when
// there is none. The owner first: a change of owner clears the set-id bits of
// the mode.
void ReplacementFile::takeOverOwnership(struct stat const* original)
{
    mode_t mode = newFileMode();
    if (original) {
        mode = original->st_mode & 07777;
        // Only root may give a file away; an owner may still keep its group.
        if (::fchown(file_.get(), original->st_uid, original->st_gid) < 0) {
            [[maybe_unused]] int const ignored = ::fchown(file_.get(), static_cast<uid_t>(-1), original->st_gid);
        }
    }
    if (::fchmod(file_.get(), mode) < 0) {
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
    if (!writeAll(file_.get(), buffer_))
        failWithErrno();
    buffer_.clear();
}

void ReplacementFile::copyFrom(int source, std::uint64_t from, std::uint64_t to)
{
    flushBuffer();
    copyBytes(source, from, to, file_.get());
}

void ReplacementFile::commit()
{
    flushBuffer();
    if (::fsync(file_.get()) < 0)
        failWithErrno();
    if (existing_.valid() && existingStatus_.st_nlink > 1) {
        writeOverInPlace();
        return;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) < 0)
        failWithErrno();
    committed_ = true;
    syncDirectoryOf(target_);
}

// A rename would leave the other names of the file with the old content, so
// the new content is copied over the old file and the file cut to its length.
// The room is taken first: a full disk then stops the copy before the old
// content is touched. The temporary goes with this object.
void ReplacementFile::writeOverInPlace()
{
    struct stat written { };
    if (::fstat(file_.get(), &written) < 0)
        failWithErrno();
    auto const size = static_cast<std::uint64_t>(written.st_size);
    if (size > 0 && ::fallocate(existing_.get(), FALLOC_FL_KEEP_SIZE, 0, written.st_size) < 0 && errno != EOPNOTSUPP
        && errno != ENOSYS)
        failWithErrno();
    copyBytes(file_.get(), 0, size, existing_.get());
    if (::ftruncate(existing_.get(), written.st_size) < 0 || ::fsync(existing_.get()) < 0)
        failWithErrno();
}

}
