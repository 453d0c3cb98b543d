#include "platform/line_file_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "console/line_source.h"
#include "platform/posix_files.h"
#include "support/temp_dir.h"

using namespace std::string_literals;

namespace {

constexpr std::size_t longest = console::LineSource::longestLine;

}

TEST(LineFileChanges, RewriteKeepsALongLineByteForByte)
{
    testing_support::TempDir dir;
    std::string const longLine(3 * longest + 7, 'z');
    dir.write("DATEDATA.DAT", "@12-22-2026:9\r\n" + longLine + "\r\n@drop\r\ngone\r\n");
    platform::PosixFiles files {dir.path()};
    files.rewriteKeepingIf(
        "DATEDATA.DAT", [](std::string_view line) { return line.substr(0, 5) != "@drop" && line != "gone"; },
        [] { return true; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@12-22-2026:9\r\n" + longLine + "\r\n");
}

TEST(LineFileChanges, RewriteKeepsEveryOtherByteAsItStood)
{
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT",
        "edited\n@12-22-20263\nbare LF\n@drop\r\ngone\r\n@12-22-20264\n\xff\0kept\r\nno line end"s);
    platform::PosixFiles files {dir.path()};
    files.rewriteKeepingIf(
        "DATEDATA.DAT", [](std::string_view line) { return line != "@drop" && line != "gone"; }, [] { return true; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "edited\n@12-22-20263\nbare LF\n@12-22-20264\n\xff\0kept\r\nno line end"s);
    files.rewriteKeepingIf(
        "DATEDATA.DAT", [](std::string_view line) { return line != "no line end"; }, [] { return true; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "edited\n@12-22-20263\nbare LF\n@12-22-20264\n\xff\0kept\r\n"s);
}
