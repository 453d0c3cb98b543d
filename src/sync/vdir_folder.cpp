#include "sync/vdir_folder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure_message.h"
#include "platform/interrupted.h"
#include "platform/write_all.h"

namespace syncing {

namespace {

// Temporary files the sync writes start with this; a dot-file, so no
// reader of the folder takes one for an item.
constexpr std::string_view temporaryPrefix = ".daywise-sync-";

// The canonical path, symbolic links resolved; empty when there is none.
std::string resolved(std::string const& path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string {buffer} : std::string {};
}

// What a file's metadata tells; none when no file has the name. Helper
// threads ask it of many files, so it allocates nothing unless the file is a
// symbolic link.
std::optional<FileMetadata> metadataOf(int folderDescriptor, std::string const& folder, std::string_view name)
{
    // No file has a longer name.
    if (name.size() > NAME_MAX)
        return std::nullopt;
    char terminated[NAME_MAX + 1];
    terminated[name.copy(terminated, name.size())] = '\0';
    // Only the type, size and time are asked, and a network file system may
    // answer from what it holds: a sync asks this of every file.
    constexpr unsigned wanted = STATX_TYPE | STATX_SIZE | STATX_MTIME;
    struct statx status { };
    if (::statx(folderDescriptor, terminated, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, wanted, &status) < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return FileMetadata {.bad = "it cannot be read"};
    }
    // The state keeps a name on a line of tab-separated fields.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return FileMetadata {.bad = "a name holding a control character"};
    if (S_ISLNK(status.stx_mode)) {
        std::string const target = resolved(folder + "/" + terminated);
        if (target.empty() || std::filesystem::path {target}.parent_path() != folder)
            return FileMetadata {.bad = "a symbolic link out of the folder"};
        if (::statx(folderDescriptor, terminated, AT_STATX_DONT_SYNC, wanted, &status) < 0)
            return FileMetadata {.bad = "it cannot be read"};
    }
    FileMetadata metadata {status.stx_size,
        static_cast<std::int64_t>(status.stx_mtime.tv_sec) * 1'000'000'000 + status.stx_mtime.tv_nsec};
    if (S_ISDIR(status.stx_mode))
        metadata.bad = "a subdirectory";
    else if (!S_ISREG(status.stx_mode))
        metadata.bad = "not a regular file";
    else if (status.stx_size > largestItemFile)
        metadata.bad = "larger than 1 MiB";
    return metadata;
}

// The entry of a name the listing gave.
FolderEntry listedEntryOf(int folderDescriptor, std::string const& folder, std::string name)
{
    std::optional<FileMetadata> const metadata = metadataOf(folderDescriptor, folder, name);
    return {std::move(name), metadata.value_or(FileMetadata {.bad = "it cannot be read"})};
}

// A name the state may hold for a file of the folder itself.
bool isItemName(std::string_view name)
{
    return !name.empty() && !name.starts_with('.') && name.find('/') == std::string_view::npos;
}

}

VdirFolder::VdirFolder(std::string path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    path_ = resolved(path);
    if (path_.empty())
        platform::failWithErrno();
    folder_ = platform::FileDescriptor {::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!folder_.valid() || platform::retryOnInterrupt([&] { return ::flock(folder_.get(), LOCK_EX); }) < 0)
        platform::failWithErrno();
}

// One listing serves the whole sync: under the lock no other sync makes or
// removes a file here.
std::vector<std::string> VdirFolder::itemNames() const
{
    std::vector<std::string> names = this->names();
    removeLeftoverTemporaries(names);
    std::erase_if(names, [](std::string const& name) { return name.starts_with('.'); });
    std::ranges::sort(names);
    return names;
}

// The names in the folder, "." and ".." aside.
std::vector<std::string> VdirFolder::names() const
{
    int const listed = ::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing)
        platform::failWithErrno();
    std::vector<std::string> names;
    while (dirent const* const entry = ::readdir(listing)) {
        std::string_view const name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

FolderEntries::FolderEntries(VdirFolder const& folder)
    : folder_ {folder},
      listed_ {std::async(std::launch::async, [&folder] { return folder.itemNames(); })}
{
}

void FolderEntries::expect(std::vector<std::string_view> names)
{
    expected_ = std::move(names);
    std::erase_if(expected_, [](std::string_view name) { return !isItemName(name); });
    if (!std::ranges::is_sorted(expected_))
        std::ranges::sort(expected_);
    expected_.erase(std::unique(expected_.begin(), expected_.end()), expected_.end());
    found_.resize(expected_.size());
    // Each file's metadata is one system call, and a few threads ask them
    // side by side, with this one and the listing's each on a core of its
    // own: a thread waiting for a core would hold the sync up longer than
    // it helps. Fewer than a thousand files are not worth a thread.
    cpu_set_t allowed;
    std::size_t const cores = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
    std::size_t const helpers = cores <= 2 ? 0 : std::min({mostHelpers, cores - 2, expected_.size() / 1000});
    for (std::size_t i = 0; i < helpers; ++i)
        helpers_.emplace_back([this] { findExpected(); });
}

FolderEntries::~FolderEntries()
{
    next_ = expected_.size();
}

std::vector<FolderEntry> FolderEntries::take()
{
    findExpected();
    for (std::jthread& helper : helpers_)
        helper.join();
    helpers_.clear();
    return merged(listed_.get());
}

void FolderEntries::findExpected()
{
    for (;;) {
        std::size_t const first = next_.fetch_add(batch);
        if (first >= expected_.size())
            return;
        std::size_t const end = std::min(first + batch, expected_.size());
        for (std::size_t i = first; i < end; ++i)
            found_[i] = metadataOf(folder_.folder_.get(), folder_.path_, expected_[i]);
    }
}

// The listed names and the expected ones found, in one pass over both.
std::vector<FolderEntry> FolderEntries::merged(std::vector<std::string> listed)
{
    int const descriptor = folder_.folder_.get();
    std::string const& path = folder_.path_;
    std::vector<FolderEntry> entries;
    entries.reserve(std::max(listed.size(), expected_.size()));
    std::size_t next = 0;
    for (std::string& name : listed) {
        for (; next < expected_.size() && expected_[next] < name; ++next)
            if (found_[next])
                entries.push_back({std::string {expected_[next]}, *found_[next]});
        bool const expected = next < expected_.size() && expected_[next] == name;
        if (expected && found_[next])
            entries.push_back({std::move(name), *found_[next]});
        else
            entries.push_back(listedEntryOf(descriptor, path, std::move(name)));
        next += expected ? 1 : 0;
    }
    for (; next < expected_.size(); ++next)
        if (found_[next])
            entries.push_back({std::string {expected_[next]}, *found_[next]});
    return entries;
}

std::optional<std::string> VdirFolder::readItem(std::string const& name) const
{
    return readBounded(name, largestItemFile);
}

std::optional<std::string> VdirFolder::readBounded(std::string const& name, std::uint64_t largest) const
{
    platform::FileDescriptor file {::open(pathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status { };
    if (!file.valid() || ::fstat(file.get(), &status) < 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // One byte more than the file holds: a file that grows while it is read
    // is not taken.
    std::string bytes(std::min(static_cast<std::uint64_t>(status.st_size), largest) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t const read
            = platform::retryOnInterrupt([&] { return ::read(file.get(), bytes.data() + got, bytes.size() - got); });
        if (read < 0)
            platform::failWithErrno();
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    if (got == bytes.size())
        return std::nullopt;
    bytes.resize(got);
    return bytes;
}

std::string VdirFolder::writeTemporary(std::string const& bytes) const
{
    std::string name = path_ + "/" + std::string {temporaryPrefix} + std::to_string(::getpid()) + "-XXXXXX";
    platform::FileDescriptor file {::mkostemp(name.data(), O_CLOEXEC)};
    if (!file.valid())
        platform::failWithErrno();
    // Items are made readable as any new file is, the umask allowing.
    mode_t const mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(file.get(), 0666 & ~mask) < 0 || !platform::writeAll(file.get(), bytes) || ::fsync(file.get()) < 0) {
        int const failure = errno;
        ::unlink(name.c_str());
        errno = failure;
        platform::failWithErrno();
    }
    return name;
}

bool VdirFolder::makeItem(std::string const& name, std::string const& bytes, FolderEntry& entry) const
{
    std::string const temporary = writeTemporary(bytes);
    // The rename fails when the name is taken, so no file put there
    // meanwhile is ever written over; where the file system cannot rename so,
    // a link to the new name does the same.
    bool const renamed
        = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, pathOf(name).c_str(), RENAME_NOREPLACE) == 0;
    bool const made = renamed || (errno == EINVAL && ::link(temporary.c_str(), pathOf(name).c_str()) == 0);
    int const failure = errno;
    // A renamed temporary is gone already.
    if (!renamed)
        ::unlink(temporary.c_str());
    if (!made && failure != EEXIST) {
        errno = failure;
        platform::failWithErrno();
    }
    if (made)
        entry = listedEntryOf(folder_.get(), path_, name);
    return made;
}

void VdirFolder::removeItem(std::string const& name) const
{
    if (::unlink(pathOf(name).c_str()) < 0 && errno != ENOENT)
        platform::failWithErrno();
}

std::optional<std::string> VdirFolder::readDotFile(std::string const& name) const
{
    if (::access(pathOf(name).c_str(), F_OK) < 0)
        return std::nullopt;
    return readBounded(name, largestDotFile);
}

void VdirFolder::replaceDotFile(std::string const& name, std::string const& bytes) const
{
    std::string const temporary = writeTemporary(bytes);
    flushFolder();
    if (::rename(temporary.c_str(), pathOf(name).c_str()) < 0) {
        int const failure = errno;
        ::unlink(temporary.c_str());
        errno = failure;
        platform::failWithErrno();
    }
    flushFolder();
}

void VdirFolder::flushFolder() const
{
    if (::fsync(folder_.get()) < 0)
        platform::failWithErrno();
}

// Under the lock no other sync writes here, so a temporary is what a killed
// one left.
void VdirFolder::removeLeftoverTemporaries(std::vector<std::string> const& names) const
{
    for (std::string const& name : names) {
        struct stat status { };
        if (name.starts_with(temporaryPrefix)
            && ::fstatat(folder_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(folder_.get(), name.c_str(), 0);
    }
}

}
