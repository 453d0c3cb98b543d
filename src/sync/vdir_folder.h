#pragma once
#include <atomic>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_descriptor.h"

namespace syncing {

// The largest item file the sync reads; a larger one is a bad entry.
inline constexpr std::uint64_t largestItemFile = 1 << 20;

// The largest dot-file (the sync's state) it reads.
inline constexpr std::uint64_t largestDotFile = 64 << 20;

// What the sync learns of a file from its metadata.
struct FileMetadata {
    std::uint64_t size = 0;
    // Nanoseconds since the epoch.
    std::int64_t modified = 0;
    // Why it is no item file (a subdirectory, a symbolic link out of the
    // folder, ...); empty for one that is.
    std::string_view bad {};

    // A file with the size and time the last sync recorded for it is taken
    // to hold the bytes it held then, and is not read.
    bool isAsRecorded(std::uint64_t recordedSize, std::int64_t recordedTime) const
    {
        return size == recordedSize && modified == recordedTime;
    }
};

// One name in the folder, dot-files aside.
struct FolderEntry {
    std::string name;
    FileMetadata metadata {};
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

    // The names of the folder, dot-files aside, sorted; the leftovers of a
    // killed sync are removed on the way.
    std::vector<std::string> itemNames() const;
    std::vector<std::string> names() const;
    std::optional<std::string> readBounded(std::string const& name, std::uint64_t largest) const;
    std::string pathOf(std::string const& name) const { return path_ + "/" + name; }
    // A temporary file in the folder holding the bytes, flushed to disk.
    std::string writeTemporary(std::string const& bytes) const;
    void removeLeftoverTemporaries(std::vector<std::string> const& names) const;
    void flushFolder() const;

    std::string path_;
    platform::FileDescriptor folder_;
};

// The entries of a folder, sorted by name; size and time are those of the
// file a symbolic link names. The names are those listed while the lock is
// held, and those expected there (the ones the last sync saw) that are
// found, so a file is never taken for gone because a listing passed it
// over while another program renamed it into place. Listing a folder and
// asking each file's metadata are most of a sync where nothing changed, so
// both run on helper threads while the caller does other work: the listing
// from construction, the metadata of the expected names once told them.
class FolderEntries {
public:
    explicit FolderEntries(VdirFolder const& folder);
    ~FolderEntries();
    FolderEntries(FolderEntries const&) = delete;
    FolderEntries& operator=(FolderEntries const&) = delete;

    // Starts asking the metadata of the files of these names, whose bytes
    // stay as they are until take; once only, before take.
    void expect(std::vector<std::string_view> names);
    // Helps the helpers, then gives the entries; once only.
    std::vector<FolderEntry> take();

private:
    static constexpr std::size_t mostHelpers = 5;
    // The names a thread takes at a time.
    static constexpr std::size_t batch = 256;

    void findExpected();
    std::vector<FolderEntry> merged(std::vector<std::string> listed);

    VdirFolder const& folder_;
    std::future<std::vector<std::string>> listed_;
    // Sorted, each named once, none a dot-file or a path.
    std::vector<std::string_view> expected_;
    // By place among expected_; none for a name no file has.
    std::vector<std::optional<FileMetadata>> found_;
    std::atomic<std::size_t> next_ {0};
    std::vector<std::jthread> helpers_;
};
}
