/*
 * Holds the built manual page against the program itself: the options come from running the binary
 * with --help, and each must have its own entry in the page's roff source. A second test formats
 * the page with groff and looks at the resulting text. The binary and the page are found through
 * macros that the build defines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;

// The options the program's --help lists: the first word of each line that
// starts with spaces and a hyphen.
std::set<std::string> helpOptions()
{
    testing_support::TempDir dir;
    std::istringstream help {runProgram({DAYWISE_BINARY, "--help"}, dir.path()).output};
    std::set<std::string> options;
    for (std::string line; std::getline(help, line);) {
        std::size_t const start = line.find_first_not_of(' ');
        // The npos test keeps a blank line from being indexed. For "  --ics text" the word starts
        // at 2 and the next blank is at 7, which gives five characters; with no blank after it,
        // substr stops at the line's end.
        if (start != 0 && start != std::string::npos && line[start] == '-')
            options.insert(line.substr(start, line.find(' ', start) - start));
    }
    return options;
}

// In roff a hyphen of an option is written \-.
std::string roffName(std::string const& option)
{
    std::string escaped;
    // Inner hyphens are escaped as well: --data-home becomes \-\-data\-home.
    for (char const letter : option)
        escaped += letter == '-' ? std::string {"\\-"} : std::string {letter};
    return escaped;
}

std::string manualPage()
{
    std::ifstream file {DAYWISE_MANUAL_PAGE};
    std::stringstream page;
    // A file that can't be opened adds nothing, so the result is empty and the caller's
    // ASSERT_FALSE reports it.
    page << file.rdbuf();
    return page.str();
}

TEST(ManualPage, DescribesEveryOptionOfTheHelpAndTheDataFiles)
{
    std::string const manual = manualPage();
    ASSERT_FALSE(manual.empty()) << "the build makes " DAYWISE_MANUAL_PAGE;
    std::set<std::string> const options = helpOptions();
    // Without a lower bound, a help text that yields no options would let the loop below pass
    // unnoticed.
    EXPECT_GE(options.size(), 15u);
    for (std::string const& name : options) {
        // An option without an argument stands alone after .B, one with an argument is followed by
        // a blank after .BI. Matching that end keeps a longer option from passing for a shorter
        // one.
        bool const listed = manual.find("\n.TP\n.B " + roffName(name) + "\n") != std::string::npos
            || manual.find("\n.TP\n.BI " + roffName(name) + " ") != std::string::npos;
        EXPECT_TRUE(listed) << name << " has no entry under OPTIONS";
    }
    for (char const* dataFile : {"DATEDATA.DAT", "COLORS.DAT", "LAUNCH.DAT"})
        EXPECT_NE(manual.find("\n.TP\n.B " + std::string {dataFile} + "\n"), std::string::npos) << dataFile;
    for (char const* mark : {"@SYNOPSIS@", "@OPTIONS@", "@VERSION@"})
        EXPECT_EQ(manual.find(mark), std::string::npos) << mark << " is left unfilled";
}

// groff reads the page without a warning, and its lists come out as text.
TEST(ManualPage, FormatsWithoutWarnings)
{
    if (!std::filesystem::exists("/usr/bin/groff"))
        GTEST_SKIP() << "groff is not installed";
    testing_support::TempDir dir;
    // -ww turns on all warnings, and -P hands -cbou to the output driver so that no escape
    // sequences or overstriking break up the text searched below.
    auto const formatted = runProgram({"groff", "-man", "-Tascii", "-ww", "-P-cbou", DAYWISE_MANUAL_PAGE}, dir.path());
    EXPECT_EQ(formatted.status, 0);
    EXPECT_EQ(formatted.errors, "");
    EXPECT_NE(formatted.output.find("[-C dir] [--data-home] --agenda [--date mm-dd-yyyy] [--days n]"),
        std::string::npos)
        << formatted.output;
    EXPECT_NE(formatted.output.find("--help | --version"), std::string::npos);
}

}
