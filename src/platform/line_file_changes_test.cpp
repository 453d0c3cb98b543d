/*
 * Checks how files of lines are rewritten and appended to, by comparing the whole content before
 * and after each call. The callbacks decide by line text alone, while the expected results hold
 * exact bytes, including line ends and bytes that are no text. That split matters because kept
 * parts are copied from the file by offset and are not put together again from the lines read.
 */
#include "platform/line_file_changes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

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
    // More than three times what the reader gives of one line, so content rebuilt from the lines
    // handed to keep would come out short.
    std::string const longLine(3 * longest + 7, 'z');
    dir.write("DATEDATA.DAT", "@12-22-2026:9\r\n" + longLine + "\r\n@drop\r\ngone\r\n");
    std::string const path = (dir / "DATEDATA.DAT").string();
    platform::rewriteKeepingLines(
        path, [](std::string_view line) { return line.substr(0, 5) != "@drop" && line != "gone"; },
        [] { return true; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@12-22-2026:9\r\n" + longLine + "\r\n");
}

TEST(LineFileChanges, RewriteKeepsEveryOtherByteAsItStood)
{
    testing_support::TempDir dir;
    // The s suffix keeps the byte after \xff: a plain literal would end at that NUL. "@drop" and
    // "gone" stand together and so fall into one dropped range.
    dir.write("DATEDATA.DAT",
        "edited\n@12-22-20263\nbare LF\n@drop\r\ngone\r\n@12-22-20264\n\xff\0kept\r\nno line end"s);
    std::string const path = (dir / "DATEDATA.DAT").string();
    platform::rewriteKeepingLines(
        path, [](std::string_view line) { return line != "@drop" && line != "gone"; }, [] { return true; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "edited\n@12-22-20263\nbare LF\n@12-22-20264\n\xff\0kept\r\nno line end"s);
    // Drops the last line, which no kept line follows, so the range keeps its open end of
    // UINT64_MAX and the copy stops at the line's start.
    platform::rewriteKeepingLines(
        path, [](std::string_view line) { return line != "no line end"; }, [] { return true; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "edited\n@12-22-20263\nbare LF\n@12-22-20264\n\xff\0kept\r\n"s);
}

TEST(LineFileChanges, AddedLinesFollowEveryByteOfTheFileAfterALineEnd)
{
    struct Case {
        char const* what;
        std::optional<std::string> before;
        std::string after;
    };
    std::string const added = "@12-22-2026:\r\nnew\r\n\r\n";
    // CR LF goes before the added lines only if the file has bytes and the last one is no line
    // end: "old" becomes "old\r\n", while a bare LF or CR is left as it is.
    Case const cases[] {
        {"no file", std::nullopt, added},
        {"an empty file", "", added},
        {"a last line with CR LF", "@1\r\nold\r\n", "@1\r\nold\r\n" + added},
        {"a last line with a bare LF", "@1\nold\n", "@1\nold\n" + added},
        {"a last line with a bare CR", "@1\rold\r", "@1\rold\r" + added},
        {"a last line without a line end", "@1\r\nold", "@1\r\nold\r\n" + added},
        {"bytes of every value", "\xff\0\x1a"s, "\xff\0\x1a\r\n"s + added},
    };
    for (Case const& form : cases) {
        testing_support::TempDir dir;
        if (form.before)
            dir.write("DATEDATA.DAT", *form.before);
        platform::appendComposedLines((dir / "DATEDATA.DAT").string(), [&](console::LineSource&) { return added; });
        EXPECT_EQ(dir.read("DATEDATA.DAT"), form.after) << form.what;
        // Nothing but the data file may remain in the directory once the change is done.
        EXPECT_EQ(testing_support::namesIn(dir.path()), std::vector<std::string> {"DATEDATA.DAT"}) << form.what;
    }
}

// An empty answer from compose becomes nullopt, which ends the change before a ReplacementFile is
// made.
TEST(LineFileChanges, NothingToAddLeavesTheFileUntouched)
{
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT", "@1\r\nold\r\n");
    struct stat before { };
    ASSERT_EQ(::stat((dir / "DATEDATA.DAT").c_str(), &before), 0);
    std::string seen;
    platform::appendComposedLines((dir / "DATEDATA.DAT").string(), [&](console::LineSource& lines) {
        // Reads to the end, so the test also shows that reading alone alters nothing; the bars
        // mark where each line stopped.
        while (auto line = lines.nextLine())
            seen += std::string {*line} + "|";
        return std::string {};
    });
    struct stat after { };
    ASSERT_EQ(::stat((dir / "DATEDATA.DAT").c_str(), &after), 0);
    EXPECT_EQ(seen, "@1|old|");
    // The same inode and the same nanoseconds of the modification time speak against both a
    // replaced file and one written in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}
