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

// What a LAUNCH.DAT holds, read line by line from its start.
struct LaunchFileReading {
    // A first value of 0, a first value that is no number, and an empty file
    // all give the empty list. A count above nine or above the entries the
    // file holds gives the entries present, at most nine; a line with fewer
    // than four texts where an entry should be ends the list.
    LaunchList list;
    // True when writing the list back loses nothing the file held: every
    // line up to the last entry the count announces is exactly as the list
    // writes it again, and only lines of nothing but blanks follow it. Aside
    // are a byte order mark, the kind of line ends (CR LF, LF, or CR alone)
    // and those blank lines. Text after the last entry, a note a person
    // wrote there included, is not understood: the file form has no place
    // for it, so a rewrite would lose it.
    bool understood = true;
};

// Reading goes line by line and stops at the first text after the last
// entry, so memory stays the same whatever the file's size.
LaunchFileReading readLaunchFile(console::LineSource& lines);

// A text as LAUNCH.DAT stores it. A text is written between double quotes,
// so it cannot hold one: a quote typed or read unquoted becomes an
// apostrophe, which keeps the rest of the text instead of cutting it at the
// quote on the next load.
std::string storableText(std::string text);

// The count on a line of its own, then one line of four quoted texts per entry.
std::string launchFileContent(LaunchList const& list);

// The list as LAUNCH.DAT holds it after a load or a change.
struct LoadedLaunchList {
    LaunchList list;
    // When the file was not understood, the name it has been kept under
    // whole before it was replaced (LAUNCH.DAT.BAK, or LAUNCH.DAT.BAK.2, ...
    // when that is taken); empty otherwise.
    std::string keptCopy;
};

// Every change below is made under the file's lock on what the file holds at
// that moment, and writes the file only when its bytes change.

// Reads LAUNCH.DAT (created when missing) and writes it back in its own form.
LoadedLaunchList loadLaunchList(console::Files& files);

// Adds the entry after the last one the file holds now, unless it holds nine.
LoadedLaunchList appendLaunchEntry(console::Files& files, LaunchEntry const& entry);

// Removes entry number (from 1) when the file still holds there the entry
// that was shown; otherwise nothing is removed.
LoadedLaunchList removeLaunchEntry(console::Files& files, std::size_t number, LaunchEntry const& shown);

}
