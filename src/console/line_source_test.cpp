#include "console/line_source.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using console::LineSource;
constexpr std::size_t longest = LineSource::longestLine;

LineSource linesOf(std::string const& content)
{
    return LineSource {std::make_unique<console::MemoryBytes>(content)};
}

// Every line of the content as the reader gives it.
std::vector<std::string> readAll(std::string const& content)
{
    LineSource reader = linesOf(content);
    std::vector<std::string> lines;
    while (auto line = reader.nextLine())
        lines.emplace_back(*line);
    return lines;
}

}

TEST(LineSource, LineEndsAndLinesLongerThanTheLongest)
{
    std::string const full(longest, 'a');
    std::string const over = full + "bc";
    struct Case {
        char const* what;
        std::string content;
        std::vector<std::string> heads;
    };
    Case const cases[] {
        {"CR LF, bare LF, last line without end", "a\r\nb\n\r\nc", {"a", "b", "", "c"}},
        {"a bare CR ends a line", "a\rb\r\r\nc\r", {"a", "b", "", "c"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"a byte order mark at the start is passed over", "\xEF\xBB\xBF@1\r\n", {"@1"}},
        {"elsewhere it stays", "a\r\n\xEF\xBB\xBF@1", {"a", "\xEF\xBB\xBF@1"}},
        {"a file of the mark alone", "\xEF\xBB\xBF", {}},
        {"the longest line fits", full + "\r\n" + "x\r\n", {full, "x"}},
        {"one byte over", full + "b\nx\n", {full, "x"}},
        {"over with CR LF", over + "\r\nx\r\n", {full, "x"}},
        {"over, last line without end", over, {full}},
        {"over, CR just before the end of the file", over + "\r", {full}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(readAll(c.content), c.heads) << c.what;
}

TEST(LineSource, TheLineAfterALineManyBuffersLongStartsRightAfterItsLineEnd)
{
    // Lengths put the CR of the line end at the last byte of a buffer fill.
    for (std::size_t length : {std::size_t {200000}, 4 * longest - 1, 4 * longest, 4 * longest + 1}) {
        std::string const line(length, 'q');
        std::vector<std::string> const lines = readAll(line + "\r\n@next\r\n");
        ASSERT_EQ(lines.size(), 2u) << length;
        EXPECT_EQ(lines[0], line.substr(0, longest)) << length;
        EXPECT_EQ(lines[1], "@next") << length;
    }
}

TEST(LineSource, ALineEndCutByTheEndOfARead)
{
    // The buffer is read 4 x longest bytes at a time: the CR of a CR LF, or a
    // bare CR, falls on the last byte of the first read or next to it.
    std::string const filler = std::string(99, 'f') + "\n";
    for (std::size_t pad = 0; pad < 6; ++pad)
        for (std::string const ending : {"\r\n", "\r"}) {
            std::string content;
            while (content.size() + filler.size() < 4 * longest - 3)
                content += filler;
            content += std::string(pad, 'p') + "a" + ending + "@b" + ending + "c" + ending;
            std::vector<std::string> const lines = readAll(content);
            ASSERT_GE(lines.size(), 3u);
            std::vector<std::string> const last(lines.end() - 3, lines.end());
            EXPECT_EQ(last, (std::vector<std::string> {std::string(pad, 'p') + "a", "@b", "c"})) << pad;
        }
}

namespace {

// The headers by the header scan and, for comparison, by reading every line
// one by one; after a header ending in an even byte the next line is read
// too, as the day panel reads the lines of an appointment it lists, so the
// scan both goes on from where it stood and starts again after lines read.
std::pair<std::vector<std::string>, std::vector<std::string>> headersBothWays(std::string const& content)
{
    auto const wanted = [](std::string_view header) { return header.back() % 2 == 0; };
    std::pair<std::vector<std::string>, std::vector<std::string>> both;
    LineSource scanning = linesOf(content);
    for (;;) {
        std::span<std::string_view const> const headers = scanning.nextLinesStartingWith('@');
        if (headers.empty())
            break;
        for (std::string_view const header : headers) {
            both.first.emplace_back(header);
            if (wanted(header)) {
                scanning.readOnAfter(header);
                if (auto const next = scanning.nextLine())
                    both.first.push_back("next: " + std::string {*next});
                break;
            }
        }
    }
    LineSource filtering = linesOf(content);
    bool takeNext = false;
    while (auto line = filtering.nextLine()) {
        if (std::exchange(takeNext, false)) {
            both.second.push_back("next: " + std::string {*line});
        } else if (!line->empty() && line->front() == '@') {
            both.second.emplace_back(*line);
            takeNext = wanted(*line);
        }
    }
    return both;
}

std::string repeated(std::string_view piece, int times)
{
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += piece;
    return whole;
}

// The content with every line end a bare CR.
std::string bareReturns(std::string content)
{
    std::string bare;
    for (std::size_t i = 0; i < content.size(); ++i)
        if (content[i] != '\n')
            bare += content[i];
        else if (i == 0 || content[i - 1] != '\r')
            bare += '\r';
    return bare;
}

}

TEST(LineSource, TheHeaderScanFindsExactlyTheLinesStartingWithTheByte)
{
    std::string bulk;
    for (int i = 0; bulk.size() < 300'000; ++i)
        bulk += i % 7 == 0 ? "@12-05-1994" + std::to_string(i % 10) + "\r\n"
                           : "text @ not a header " + std::to_string(i) + "\n";
    struct Case {
        char const* what;
        std::string content;
    };
    Case const cases[] {
        {"empty", ""},
        {"first line", "@a\r\nb\r\n@c"},
        {"no headers", "x@\r\n y\r\n"},
        {"after a bare CR", "x\r@y\r\n@z\r\n"},
        {"many, across reads", bulk},
        {"many with bare CR line ends, across reads", bareReturns(bulk)},
        {"a byte order mark before the first", "\xEF\xBB\xBF@2\r\ntext\r\n@4\r\n"},
        {"bare CR line ends", "@2\rtext\r@4\r@3\r\r@6"},
        {"after a line longer than the buffer", std::string(200'000, 'x') + "@\n@head\r\n" + std::string(70'000, '@')},
        {"a header longer than the longest line", "@" + std::string(3 * longest, 'h') + "\r\n@next\r\n"},
        {"an unwanted header longer than the longest line", "@" + std::string(3 * longest, 'i') + "\r\n@next\r\n"},
        {"headers in a row", "@1\r\n@2\r\n@3\n@4\r\n"},
        {"more headers in a row than one call gives",
            repeated("@1\r\n", 2000) + "@2\r\ntext\r\n" + repeated("@3\n", 700)},
    };
    for (Case const& c : cases) {
        auto const [scanned, filtered] = headersBothWays(c.content);
        EXPECT_EQ(scanned, filtered) << c.what;
    }
}

TEST(LineSource, TheHeaderScanFindsHeadersAtEveryPlaceInItsBlocksOfBytes)
{
    // The scan takes the bytes in blocks of 64 and cuts out lines shorter than
    // 16 directly: headers on both sides of each block's edge, at the end of
    // the file with and without a line end, short and long ones.
    std::string const endings[] {"@1\r\n@3\r\ntext\r\n@2", "@12-05-19943\r\ntext\r\n\r\n@12-05-19944\r\n",
        "@" + std::string(20, '1') + "\n@", "@2\n\n@5\r\ntext\r\n@", "@2\r@4\rtext\r@1\r\r@6\r"};
    for (std::size_t before = 0; before < 140; ++before) {
        std::string const start = std::string(before, 'x') + "\n";
        for (std::string const& ending : endings) {
            auto const [scanned, filtered] = headersBothWays(start + ending + start + ending);
            EXPECT_EQ(scanned, filtered) << before << " bytes before " << ending;
        }
    }
}
