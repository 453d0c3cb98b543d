#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_descriptor.h"

namespace syncing {

// The largest item file the sync reads; a larger one is a bad entry.
inline constexpr std::uint64_t largestItemFile = 1 << 20;

// The largest dot-file (the sync's state) it reads.
inline constexpr std::uint64_t largestDotFile = 64 << 20;

// One name in the folder, dot-files aside.
struct FolderEntry {
    std::string name;
    std::uint64_t size = 0;
    // Nanoseconds since the epoch.
    std::int64_t modified = 0;
    // Why it is no item file (a subdirectory, a symbolic link out of the
    // folder, ...); empty for one that is.
    std::string bad {};
};

// A vdir on disk: the folder, created when missing, held under an
// exclusive lock from construction to destruction, so two syncs of one
// folder take turns. Files are made as the vdir convention asks: written to
// a temporary dot-file in the folder, flushed, then renamed into place. A
// failure throws FatalError.
class VdirFolder {
public:
    explicit VdirFolder(std::string path);

    // The bytes of an item file, at most largestItemFile; none when it is
    // gone or not a regular file any more.
    std::optional<std::string> readItem(std::string const& name) const;
    // Makes a file that must not exist yet; false, and nothing changed,
    // when the name is taken. Gives its size and time in entry.
    bool makeItem(std::string const& name, std::string const& bytes, FolderEntry& entry) const;
    void removeItem(std::string const& name) const;

    // The content of a dot-file; none when it is missing.
    std::optional<std::string> readDotFile(std::string const& name) const;
    // Replaces a dot-file atomically, the items made before it flushed to
    // disk first.
    void replaceDotFile(std::string const& name, std::string const& bytes) const;

private:
    friend class FolderEntries;

    std::vector<std::string> names() const;
    std::optional<std::string> readBounded(std::string const& name, std::uint64_t largest) const;
    std::string pathOf(std::string const& name) const { return path_ + "/" + name; }
    // A temporary file in the folder holding the bytes, flushed to disk.
    std::string writeTemporary(std::string const& bytes) const;
    void removeLeftoverTemporaries(std::vector<std::string> const& names) const;
    void flushFolder() const;

    std::string path_;
    platform::FileDescriptor folder_;
    // The names of the folder, dot-files aside, sorted, as listed when the
    // lock was taken.
    std::vector<std::string> itemNames_;
};

// The entries of a folder, sorted by name; size and time are those of the
// file a symbolic link names. The names are those the folder held when its
// lock was taken. Helper threads start finding them at construction, so the
// caller can do other work until it takes them.
class FolderEntries {
public:
    explicit FolderEntries(VdirFolder const& folder);
    ~FolderEntries();
    FolderEntries(FolderEntries const&) = delete;
    FolderEntries& operator=(FolderEntries const&) = delete;

    // Finds the rest of them on this thread too; once only.
    std::vector<FolderEntry> take();

private:
    static constexpr std::size_t mostHelpers = 3;
    // The names a thread takes at a time.
    static constexpr std::size_t batch = 256;

    void findEntries();

    VdirFolder const& folder_;
    std::vector<FolderEntry> entries_;
    std::atomic<std::size_t> next_ {0};
    std::vector<std::jthread> helpers_;
};
}
