#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handover {

// A path typed the DOS way: an optional drive ("C:") in front, "\" or "/"
// between the names, a separator in front for a path from the root.
struct DosPath {
    std::optional<char> drive;  // as typed, not checked
    bool fromRoot = false;
    std::vector<std::string> names;  // empty names (doubled separators) left out
};

DosPath parseDosPath(std::string_view typed);

enum class EntryKind { Directory, File };

// The entry of a directory with this name and kind: the name as typed, else
// the first in name order that equals it when ASCII case is ignored, since DOS
// names have no case. nullopt when there is none.
std::optional<std::filesystem::path> findEntry(std::filesystem::path const& directory, std::string_view name,
    EntryKind kind);

// Follows directory names from a directory; "." stays, ".." goes up (the root
// is its own parent). nullopt when a name leads to no directory.
std::optional<std::filesystem::path> followDirectories(std::filesystem::path directory,
    std::vector<std::string> const& names);

// True for the names of a letter drive, A to Z in either case.
bool isDriveLetter(char letter);

}
