/*
 * Runs workingDirectory over a table of command lines and environments. A map takes the place of
 * the process environment, so the variables set where the test runs have no influence.
 */
#include "command_line/working_directory.h"

#include <gtest/gtest.h>

#include <map>

namespace daywise {

namespace {

// The environment the lookup below reads.
std::map<std::string, std::string> environment;

// The pointer leads into the map's own string and holds only until the map changes. That is enough
// here, as workingDirectory copies each value into a std::string before it returns.
char const* lookUp(char const* name)
{
    auto const found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

// Folds path, create flag and a missing result into one string, so a case can state its whole
// outcome as "/d/daywise (made)".
std::string described(std::optional<WorkingDirectory> const& directory)
{
    if (!directory)
        return "none";
    return directory->path.value_or(".") + (directory->create ? " (made)" : "");
}

TEST(WorkingDirectory, FromTheCommandLineThenTheEnvironment)
{
    struct Case {
        CommandLine line;
        std::map<std::string, std::string> environment;
        std::string directory;
    };
    Case const cases[] = {
        {{}, {}, "."},
        {{}, {{"DAYWISE_DIR", ""}, {"HOME", "/home/u"}}, "."},
        {{}, {{"DAYWISE_DIR", "/srv/cal"}}, "/srv/cal"},
        {{.directory = "/x"}, {{"DAYWISE_DIR", "/srv/cal"}}, "/x"},
        {{.dataHome = true}, {{"DAYWISE_DIR", "/srv/cal"}, {"XDG_DATA_HOME", "/d"}}, "/srv/cal (made)"},
        {{.dataHome = true}, {{"XDG_DATA_HOME", "/d"}, {"HOME", "/home/u"}}, "/d/daywise (made)"},
        {{.dataHome = true}, {{"XDG_DATA_HOME", "d"}, {"HOME", "/home/u"}}, "/home/u/.local/share/daywise (made)"},
        {{.dataHome = true}, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/daywise (made)"},
        {{.dataHome = true}, {}, "none"},
    };
    for (Case const& test : cases) {
        environment = test.environment;
        EXPECT_EQ(described(workingDirectory(test.line, lookUp)), test.directory) << test.directory;
    }
}

}

}
