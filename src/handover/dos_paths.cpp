/*
 * Splits paths typed the DOS way and finds the directories they mean in a file system whose names
 * may differ in case. Parsing is pure text work and touches no disk; the lookup then takes one
 * name at a time, so each step starts from the real spelling found by the step before.
 */
#include "handover/dos_paths.h"

#include <algorithm>

namespace handover {

namespace {

char lowerAscii(char character)
{
    // Only A to Z change, whatever the locale; the bytes of a non-ASCII letter must therefore
    // match exactly.
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
}

bool isKind(std::filesystem::path const& entry, EntryKind kind)
{
    // The error_code overloads make a missing or unreadable entry count as "not this kind" instead
    // of throwing.
    std::error_code error;
    return kind == EntryKind::Directory ? std::filesystem::is_directory(entry, error)
                                        : std::filesystem::is_regular_file(entry, error);
}

bool isSeparator(char character)
{
    return character == '\\' || character == '/';
}

}

bool isDriveLetter(char letter)
{
    return lowerAscii(letter) >= 'a' && lowerAscii(letter) <= 'z';
}

DosPath parseDosPath(std::string_view typed)
{
    DosPath path;
    if (typed.size() >= 2 && typed[1] == ':') {
        path.drive = typed[0];
        typed.remove_prefix(2);
    }
    path.fromRoot = !typed.empty() && isSeparator(typed.front());
    while (!typed.empty()) {
        auto const end = std::ranges::find_if(typed, isSeparator);
        std::size_t const length = static_cast<std::size_t>(end - typed.begin());
        if (length > 0)
            path.names.emplace_back(typed.substr(0, length));
        // The last name has no separator behind it, and remove_prefix must not go past the end.
        // For "a\b" the first round removes 2 characters, the second min(2, 1) = 1.
        typed.remove_prefix(std::min(length + 1, typed.size()));
    }
    return path;
}

std::optional<std::filesystem::path> findEntry(std::filesystem::path const& directory, std::string_view name,
    EntryKind kind)
{
    if (name.empty())
        return std::nullopt;
    // An exact match wins over any other spelling and needs no listing of the directory.
    if (std::filesystem::path const typed = directory / name; isKind(typed, kind))
        return typed;
    std::optional<std::filesystem::path> found;
    std::error_code error;
    // A directory is listed in no fixed order, so the smallest matching name is kept: with "GAMES"
    // and "Games" on disk, "games" finds "GAMES" on every run. A directory that cannot be opened
    // gives an empty loop and so nullopt.
    for (auto const& entry : std::filesystem::directory_iterator {directory, error}) {
        std::string const entryName = entry.path().filename().string();
        if (equalIgnoringCase(entryName, name) && isKind(entry.path(), kind)
            && (!found || entryName < found->filename().string()))
            found = entry.path();
    }
    return found;
}

std::optional<std::filesystem::path> followDirectories(std::filesystem::path directory,
    std::vector<std::string> const& names)
{
    for (std::string const& name : names) {
        if (name == ".")
            continue;
        if (name == "..") {
            // This works on the path's text, so after a symbolic link ".." leads back to the
            // directory holding the link, not to the parent of its target.
            directory = directory.parent_path();
            continue;
        }
        std::optional<std::filesystem::path> next = findEntry(directory, name, EntryKind::Directory);
        if (!next)
            return std::nullopt;
        directory = std::move(*next);
    }
    return directory;
}

}
