/*
 * Checks the splitter by comparing its callbacks, written as one string per component, with
 * expected strings. splitOf feeds a text in pieces and records accepted and refused components in
 * the order they arrive. The first test runs small texts at several piece sizes, since the cuts
 * must not affect the result; the second goes just past the limits on line and component size.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_components.h"

namespace icalendar {
namespace {

using namespace std::string_literals;

// What the splitter hands over, one string each: "12: BEGIN:VEVENT|...|END:VEVENT"
// for a component at line 12, "12! reason" for one refused.
struct Split {
    std::vector<std::string> parts;
    bool foundBegin = false;
};

// The default of 7 makes most cuts fall inside lines. pieceSize must not be 0, or the loop below
// would never advance.
Split splitOf(std::string_view text, std::size_t pieceSize = 7)
{
    Split split;
    ComponentSplitter splitter {[&](std::vector<std::string>& lines, std::uint64_t line) {
                                    std::string part = std::to_string(line) + ":";
                                    // The content lines are joined with single blanks, so a double
                                    // blank in an expected string shows a blank that belongs to
                                    // the content.
                                    for (std::string const& content : lines)
                                        part += " " + content;
                                    split.parts.push_back(part);
                                },
        [&](std::uint64_t line, std::string const& reason) {
            split.parts.push_back(std::to_string(line) + "! " + reason);
        }};
    // substr shortens the last piece when fewer than pieceSize bytes remain.
    for (std::size_t at = 0; at < text.size(); at += pieceSize)
        splitter.feed(text.substr(at, pieceSize));
    // Has to come before the result is read, because an unclosed component is only reported here.
    splitter.finish();
    split.foundBegin = splitter.foundBegin();
    return split;
}

TEST(IcsComponents, EveryCalendarsComponentsComeOneByOne)
{
    struct Case {
        char const* what;
        // A std::string rather than a C string, because one text contains NUL bytes. Its literal
        // needs the s suffix, or it would end at the first of them.
        std::string text;
        std::vector<std::string> parts;
    };
    Case const cases[] {
        {"two calendars, CR LF and LF, a folded line",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:a\r\n  "
            "b\r\n\tc\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            "BEGIN:VCALENDAR\nBEGIN:VTODO\nEND:VTODO\nEND:VCALENDAR\n",
            {"3: BEGIN:VEVENT SUMMARY:a bc END:VEVENT", "10: BEGIN:VTODO END:VTODO"}},
        {"a calendar in a calendar, and a bare component after text",
            "From: someone\nBEGIN:VCALENDAR\nBEGIN:VCALENDAR\nbegin:vevent\nX:1\nend:vevent\nEND:VCALENDAR\n"
            "END:VCALENDAR\nBEGIN:VEVENT\nEND:VEVENT",
            {"4: begin:vevent X:1 end:vevent", "9: BEGIN:VEVENT END:VEVENT"}},
        {"an empty line ends a content line, CR LF alone too", "BEGIN:VEVENT\nX:a\n\n b\nY:c\r\n\r\n d\nEND:VEVENT\n",
            {"1: BEGIN:VEVENT X:a  b Y:c  d END:VEVENT"}},
        {"a component with what it holds", "BEGIN:VEVENT\nBEGIN:VALARM\nEND:VALARM\nEND:VEVENT\n",
            {"1: BEGIN:VEVENT BEGIN:VALARM END:VALARM END:VEVENT"}},
        {"a NUL byte refuses its component only",
            "BEGIN:VEVENT\nSUMMARY:a\0b\nEND:VEVENT\nBEGIN:VEVENT\nEND:VEVENT\n\0"s,
            {"1! a NUL byte at offset 22 (line 2)", "4: BEGIN:VEVENT END:VEVENT"}},
        {"no END", "BEGIN:VEVENT\nSUMMARY:a\n", {"1! no END before the end of the input"}},
        {"too deep",
            "BEGIN:VCALENDAR\n" +
                [] {
                    std::string nested;
                    for (int i = 0; i < 20; ++i)
                        nested += "BEGIN:X\n";
                    for (int i = 0; i < 20; ++i)
                        nested += "END:X\n";
                    return nested;
                }()
                + "BEGIN:VEVENT\nEND:VEVENT\n",
            {"2! nesting deeper than 10 (line 11)", "42: BEGIN:VEVENT END:VEVENT"}},
    };
    for (Case const& c : cases) {
        // Single bytes cut at every possible place, including between CR and LF, and the full size
        // makes no cut at all.
        for (std::size_t const piece : {std::size_t {1}, std::size_t {7}, c.text.size()}) {
            Split const split = splitOf(c.text, piece);
            EXPECT_EQ(split.parts, c.parts) << c.what << ", pieces of " << piece;
            EXPECT_TRUE(split.foundBegin) << c.what;
        }
    }
    // Text without a BEGIN gives no parts and no refusal, so foundBegin is what tells it from a
    // calendar.
    EXPECT_FALSE(splitOf("just some notes\n").foundBegin);
}

TEST(IcsComponents, LongLinesAndLargeComponentsAreRefusedWithoutBeingKept)
{
    // The 8 bytes of "SUMMARY:" come on top of a value that fills the limit alone.
    std::string const longLine = "SUMMARY:" + std::string(longestContentLine, 'x');
    // Folded or not, the unfolded line is what counts.
    std::string folded = "SUMMARY:";
    // 1048576 / 70 is 14979, and one more makes 14980 pieces of 70 bytes, 1048600 in all and just
    // over the limit, though no physical line is longer than 78 bytes.
    for (std::size_t i = 0; i < longestContentLine / 70 + 1; ++i)
        folded += std::string(70, 'y') + "\r\n ";
    std::vector<std::string> const refused {"1! a line longer than 1 MiB (line 2)", "4: BEGIN:VEVENT END:VEVENT"};
    EXPECT_EQ(splitOf("BEGIN:VEVENT\n" + longLine + "\nEND:VEVENT\nBEGIN:VEVENT\nEND:VEVENT\n", 65536).parts, refused);
    EXPECT_EQ(
        splitOf("BEGIN:VEVENT\r\n" + folded + "x\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nEND:VEVENT\r\n", 65536).parts[0],
        refused[0]);
    // Outside every component a long line is passed over.
    EXPECT_EQ(splitOf(longLine + "\nBEGIN:VTODO\nEND:VTODO\n", 65536).parts,
        std::vector<std::string> {"2: BEGIN:VTODO END:VTODO"});

    std::string large = "BEGIN:VEVENT\n";
    // 8388608 / 1000 is 8388 and the loop runs once more, so 8389 lines of 1002 bytes pass 8 MiB.
    // Each line is far below the line limit, which leaves the component limit as the one reached.
    for (std::size_t i = 0; i <= largestComponent / 1000; ++i)
        large += "X:" + std::string(1000, 'z') + "\n";
    EXPECT_EQ(splitOf(large + "END:VEVENT\n", 65536).parts,
        std::vector<std::string> {"1! a component larger than 8 MiB"});
}

}
}
