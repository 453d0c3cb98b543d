#include <gtest/gtest.h>

#include <algorithm>

#include "handover/needed_libraries.h"

namespace handover {

namespace {

TEST(NeededLibraries, TheNeededLibrariesAreThoseOfTheDynamicSection)
{
    std::optional<std::vector<std::string>> const ls = neededLibraries("/bin/ls");
    ASSERT_TRUE(ls);
    EXPECT_NE(std::find(ls->begin(), ls->end(), "libc.so.6"), ls->end());
    std::optional<std::vector<std::string>> const xterm = neededLibraries("/usr/bin/xterm");
    ASSERT_TRUE(xterm);
    EXPECT_NE(std::find(xterm->begin(), xterm->end(), "libX11.so.6"), xterm->end());
    EXPECT_FALSE(neededLibraries("/etc/passwd"));
    EXPECT_FALSE(neededLibraries("/no/such/file"));
}

}

}
