/*
 * Finds the file a typed DOS or Linux name stands for and checks that it can be run.
 * locateProgramFile splits the name, follows its directories from the right drive and tries the
 * name there with findProgram; only a bare name goes on to findOnSearchPath. The two searches
 * treat permissions differently: a file found in the directory is settled on and then checked,
 * while one on the search path that is not executable is passed over.
 */
#include "handover/program_lookup.h"

#include <array>
#include <optional>
#include <vector>

#include <unistd.h>

#include "console/fatal_error.h"
#include "handover/dos_paths.h"
#include "platform/failure_message.h"

namespace handover {

namespace {

bool hasExtension(std::string_view extension, std::filesystem::path const& file)
{
    std::string const actual = file.extension().string();
    if (actual.size() != extension.size())
        return false;
    // Setting bit 0x20 makes ASCII capitals small: 'E' (0x45) becomes 'e' (0x65). The dot, 0x2E,
    // already has the bit.
    for (std::size_t i = 0; i < actual.size(); ++i)
        if ((actual[i] | 0x20) != (extension[i] | 0x20))
            return false;
    return true;
}

bool isExecutable(std::filesystem::path const& file)
{
    return ::access(file.c_str(), X_OK) == 0;
}

// A DOS program's name with .EXE or .COM stands also for a Linux program
// without them ("DATE.EXE" for date); empty for any other name.
std::string withoutDosProgramExtension(std::string const& name)
{
    std::filesystem::path const file {name};
    if (!hasExtension(".exe", file) && !hasExtension(".com", file))
        return {};
    return file.stem().string();
}

std::optional<std::filesystem::path> findProgram(std::filesystem::path const& directory, std::string const& name)
{
    if (auto found = findEntry(directory, name, EntryKind::File))
        return found;
    // A name with an extension gets no other one added: "DATE.EXE" is tried again as "DATE", but
    // "date.bat" has no second form, since its stem comes back empty.
    if (std::filesystem::path {name}.has_extension()) {
        std::string const stem = withoutDosProgramExtension(name);
        return stem.empty() ? std::nullopt : findEntry(directory, stem, EntryKind::File);
    }
    // The order decides between files that differ only here: "TOOL" finds TOOL.EXE before
    // TOOL.COM, and TOOL.BAT last.
    for (char const* extension : {".EXE", ".COM", ".BAT"})
        if (auto found = findEntry(directory, name + extension, EntryKind::File))
            return found;
    return std::nullopt;
}

// A program not found may be there all the same, in a directory that cannot
// be searched: then that is what failed.
void checkSearchable(std::filesystem::path const& directory)
{
    // For a directory, X_OK asks for the right to search it, not to run it.
    if (::access(directory.c_str(), X_OK) < 0)
        platform::failWithErrno();
}

// A file the shell reads needs reading; any other needs executing.
void checkRunnable(std::filesystem::path const& file)
{
    if (::access(file.c_str(), runsThroughShell(file) ? R_OK : X_OK) < 0)
        platform::failWithErrno();
}

}

std::optional<std::filesystem::path> findOnSearchPath(std::string_view searchPath, std::string_view name)
{
    std::string const stem = withoutDosProgramExtension(std::string {name});
    std::vector<std::filesystem::path> directories;
    while (!searchPath.empty()) {
        std::size_t const end = searchPath.find(':');
        std::filesystem::path directory {searchPath.substr(0, end)};
        // The colon goes with its directory; npos marks the last one, where end + 1 would wrap
        // round to 0 and the loop would never finish. "/a::/b" gives "/a", an empty entry and
        // "/b".
        searchPath.remove_prefix(end == std::string_view::npos ? searchPath.size() : end + 1);
        if (directory.is_absolute())
            directories.push_back(std::move(directory));
    }
    // A name as typed anywhere on PATH comes first, as a shell finds it; only
    // then one that matches without regard to case.
    for (bool const exactly : {true, false}) {
        for (std::filesystem::path const& directory : directories) {
            // Within one directory the full name goes before the stem, but an earlier directory
            // wins over both. The stem is empty for a name without .EXE or .COM and is then
            // skipped.
            for (std::string_view const candidate : {name, std::string_view {stem}}) {
                if (candidate.empty())
                    continue;
                // With an error code, a directory that is missing or cannot be read counts as no
                // match instead of throwing.
                std::error_code unknown;
                std::optional<std::filesystem::path> found = exactly
                    ? (std::filesystem::is_regular_file(directory / candidate, unknown)
                            ? std::optional {directory / candidate}
                            : std::nullopt)
                    : findEntry(directory, candidate, EntryKind::File);
                if (found && isExecutable(*found))
                    return found;
            }
        }
    }
    return std::nullopt;
}

bool isBatchFile(std::filesystem::path const& file)
{
    return hasExtension(".bat", file);
}

bool runsThroughShell(std::filesystem::path const& file)
{
    return isBatchFile(file) || hasExtension(".sh", file);
}

std::filesystem::path locateProgramFile(Drives const& drives, std::string_view typed, std::string_view searchPath)
{
    DosPath path = parseDosPath(typed);
    if (path.names.empty() || (path.drive && !isDriveLetter(*path.drive)))
        throw console::FatalError {console::failure::fileNotFound};
    // Worked out before the last name is taken off, since it counts the names. "C:TOOL", "/TOOL"
    // and "SUB\TOOL" are not bare and so never reach the search path.
    bool const bare = !path.drive && !path.fromRoot && path.names.size() == 1;
    std::string const name = std::move(path.names.back());
    path.names.pop_back();
    // A path without a drive starts from the current drive.
    std::filesystem::path const from
        = path.fromRoot ? std::filesystem::path {"/"} : drives.directoryOf(path.drive.value_or(drives.currentDrive()));
    std::optional<std::filesystem::path> const directory = followDirectories(from, path.names);
    if (!directory)
        throw console::FatalError {console::failure::pathNotFound};
    std::optional<std::filesystem::path> found = findProgram(*directory, name);
    if (!found && bare)
        found = findOnSearchPath(searchPath, name);
    if (!found) {
        // A directory that cannot be searched makes its files look missing, so its own failure is
        // reported ahead of "File not found".
        checkSearchable(*directory);
        throw console::FatalError {console::failure::fileNotFound};
    }
    // A file without the needed right ends in an error here, even if the search path holds a
    // runnable one of that name.
    checkRunnable(*found);
    return *found;
}

}
