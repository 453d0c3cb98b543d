/*
 * Checks how LineReader splits a file into lines, above all around the longest line and the edge
 * of its buffer. readAll writes the content to a real file and reads it back through a descriptor,
 * either as the heads alone or with the rest of each cut line joined on. The last test follows a
 * long line through a PosixFiles rewrite.
 */
#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include "platform/posix_files.h"
#include "support/temp_dir.h"

namespace {

using platform::LineReader;
constexpr std::size_t longest = LineReader::longestLine;

// Every line of the content as the reader gives it, with the rest of a cut
// line joined back when takeRest is asked for.
std::vector<std::string> readAll(std::string const& content, bool withRest)
{
    testing_support::TempDir dir;
    dir.write("FILE", content);
    LineReader reader {platform::FileDescriptor {::open((dir / "FILE").c_str(), O_RDONLY)}};
    std::vector<std::string> lines;
    while (auto line = reader.nextLine()) {
        // Copied, because the view points into the reader's buffer, whose bytes move when more is
        // read.
        lines.emplace_back(*line);
        // Has to come before the next nextLine, which passes over whatever is left of a cut line.
        if (withRest)
            reader.takeRest([&](std::string_view piece) { lines.back() += piece; });
    }
    return lines;
}

}

TEST(LineReader, LineEndsAndLinesLongerThanTheLongest)
{
    std::string const full(longest, 'a');
    std::string const over = full + "bc";
    struct Case {
        char const* what;
        std::string content;
        std::vector<std::string> heads;
        std::vector<std::string> whole;
    };
    // The line end does not count towards the length: longest bytes and CR LF come back uncut, one
    // byte more is cut. The empty line in the first case must come back as "" and not end the
    // loop.
    Case const cases[] {
        {"CR LF, bare LF, last line without end", "a\r\nb\n\r\nc", {"a", "b", "", "c"}, {"a", "b", "", "c"}},
        {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}, {"a\rb"}},
        {"the longest line fits", full + "\r\n" + "x\r\n", {full, "x"}, {full, "x"}},
        {"one byte over", full + "b\nx\n", {full, "x"}, {full + "b", "x"}},
        {"over with CR LF", over + "\r\nx\r\n", {full, "x"}, {over, "x"}},
        {"over, last line without end", over, {full}, {over}},
        {"over, CR just before the end of the file", over + "\r", {full}, {over + "\r"}},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(readAll(c.content, false), c.heads) << c.what;
        EXPECT_EQ(readAll(c.content, true), c.whole) << c.what;
    }
}

TEST(LineReader, RestOfALineManyBuffersLongComesBackWholeAndCrLfSplitByABufferIsOneLineEnd)
{
    // Lengths put the CR of the line end at the last byte of a buffer fill.
    for (std::size_t length : {std::size_t {200000}, 4 * longest - 1, 4 * longest, 4 * longest + 1}) {
        // The CR stands at index length. With 4 * longest - 1 = 65535 that is the last byte of the
        // 65536-byte buffer, and its LF opens the next fill.
        std::string line(length, 'q');
        line[length / 2] = '\r';
        std::vector<std::string> const lines = readAll(line + "\r\n@next\r\n", true);
        // Stops here on a wrong count, as the checks below index both lines; a CR LF taken as two
        // line ends would give a third.
        ASSERT_EQ(lines.size(), 2u) << length;
        EXPECT_EQ(lines[0], line) << length;
        EXPECT_EQ(lines[1], "@next") << length;
    }
}

TEST(PosixFiles, RewriteKeepsALongLineByteForByte)
{
    testing_support::TempDir dir;
    std::string const longLine(3 * longest + 7, 'z');
    dir.write("DATEDATA.DAT", "@12-22-2026:9\r\n" + longLine + "\r\n@drop\r\ngone\r\n");
    platform::PosixFiles files {dir.path()};
    // Each line is judged by itself, so "gone" needs its own test although it follows "@drop".
    files.rewriteKeeping("DATEDATA.DAT", [](std::string_view line) { return line.substr(0, 5) != "@drop" && line != "gone"; });
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@12-22-2026:9\r\n" + longLine + "\r\n");
}
