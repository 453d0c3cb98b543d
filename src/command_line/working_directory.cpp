/*
 * Chooses the directory for the data files and makes it when asked. workingDirectory returns at
 * the first source that serves and touches no files; the caller learns from the create flag that
 * makeDataDirectory is wanted.
 */
#include "command_line/working_directory.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

namespace daywise {

namespace {

std::optional<std::string> setValue(char const* (*lookup)(char const*), char const* name)
{
    char const* const value = lookup(name);
    if (!value || *value == '\0')
        return std::nullopt;
    return value;
}

}

std::optional<WorkingDirectory> workingDirectory(CommandLine const& line, char const* (*lookup)(char const*))
{
    if (line.directory)
        return WorkingDirectory {line.directory};
    std::optional<std::string> const named = setValue(lookup, "DAYWISE_DIR");
    if (!line.dataHome)
        return WorkingDirectory {named};
    if (named)
        return WorkingDirectory {named, true};
    std::optional<std::string> const dataHome = setValue(lookup, "XDG_DATA_HOME");
    if (dataHome && dataHome->starts_with('/'))
        return WorkingDirectory {*dataHome + "/daywise", true};
    if (std::optional<std::string> const home = setValue(lookup, "HOME"))
        return WorkingDirectory {*home + "/.local/share/daywise", true};
    return std::nullopt;
}

int makeDataDirectory(std::string const& path)
{
    std::filesystem::path made;
    // For "/a/b" this tries "/", "/a" and "/a/b" in turn. A part that exists answers EEXIST and
    // keeps its permissions; any other error stops the walk, leaving the parts already made.
    for (std::filesystem::path const& part : std::filesystem::path {path}) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) < 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

}
