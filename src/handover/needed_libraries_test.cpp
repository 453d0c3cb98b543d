/*
 * Runs neededLibraries on the project's own built program and window module, whose paths come in
 * as macros, and on two paths that are no ELF file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "handover/needed_libraries.h"

namespace handover {

namespace {

TEST(NeededLibraries, TheNeededLibrariesAreThoseOfTheDynamicSection)
{
    std::optional<std::vector<std::string>> const program = neededLibraries(DAYWISE_BINARY);
    ASSERT_TRUE(program);
    EXPECT_NE(std::find(program->begin(), program->end(), "libc.so.6"), program->end());
    std::optional<std::vector<std::string>> const window = neededLibraries(DAYWISE_WINDOW_MODULE);
    ASSERT_TRUE(window);
    EXPECT_NE(std::find(window->begin(), window->end(), "libX11.so.6"), window->end());
    EXPECT_NE(std::find(window->begin(), window->end(), "libSDL2-2.0.so.0"), window->end());
    // This tests for nullopt: an empty list, as a static program gives, would count as true and
    // fail here.
    EXPECT_FALSE(neededLibraries(DAYWISE_SOURCE_DIR "/README.md"));
    EXPECT_FALSE(neededLibraries("/no/such/file"));
}

}

}
