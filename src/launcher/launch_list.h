#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace launcher {

inline constexpr char const* launchFileName = "LAUNCH.DAT";

// The menu shows nine numbered rows and only the keys 1 to 9 choose, so the
// list never holds more entries than that.
inline constexpr std::size_t maxLaunchEntries = 9;

// One program of the launcher, every text as typed: the name on the menu, a
// drive letter (used as the drive and ":"), a directory (used as "CD" and the
// directory) and the program file.
struct LaunchEntry {
    std::string screenName;
    std::string drive;
    std::string directory;
    std::string programFile;

    bool operator==(LaunchEntry const&) const = default;
};

// The entries in menu order; entry n of the menu is element n - 1.
using LaunchList = std::vector<LaunchEntry>;

// The list a LAUNCH.DAT content holds. A first value of 0, a first value that
// is no number, and an empty file all give the empty list. A count above nine
// or above the entries the file holds gives the entries present, at most nine;
// a last entry with fewer than four texts is no entry.
LaunchList launchListFrom(std::string const& content);

// The count on a line of its own, then one line of four quoted texts per entry.
std::string launchFileContent(LaunchList const& list);

// Reads LAUNCH.DAT (created when missing) and writes it back in its own form,
// so every opening of the launcher rewrites the file.
LaunchList loadLaunchList(console::Files& files);

void saveLaunchList(console::Files& files, LaunchList const& list);

}
