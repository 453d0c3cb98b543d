#include "appointments/listed_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using appointments::Date;

// What a listing of the day gives from the file's content; 22 December 2026
// is a Tuesday (weekday 2) and today.
std::vector<std::string> listed(std::string const& content)
{
    console::LineSource source {std::make_unique<console::MemoryBytes>(content)};
    Date const day {2026, 12, 22};
    appointments::ListedLines lines {source, {day, 2, day}};
    std::vector<std::string> texts;
    while (std::optional<std::string_view> const line = lines.next())
        texts.emplace_back(*line);
    return texts;
}

}

TEST(ListedLines, GivesTheTextLinesOfTheAppointmentsThatFallOnTheDayInFileOrder)
{
    struct Case {
        char const* what;
        std::string content;
        std::vector<std::string> lines;
    };
    Case const cases[] {
        {"lines before the first header belong to none", "stray\r\n@12-05-19942\r\nclub\r\n\r\n", {"club", ""}},
        {"an appointment on another day is passed over",
            "@12-05-19941\r\nMonday\r\n\r\n@12-22-2026:\r\nparty\r\n@12-05-19943\r\nWednesday\r\n", {"party"}},
        {"a header straight after a falling one ends it", "@12-05-19942\r\n@12-05-19942\r\nsecond\r\n", {"second"}},
        {"the to-do of today and every weekday", "@01-01-20009\nto do\n@01-01-20007\nwork", {"to do", "work"}},
        {"a falling header as the last line gives nothing", "@12-05-19942", {}},
        {"a header of no kind falls on no day", "@12-05-1994;\r\nnever\r\n@\r\nnot either\r\n", {}},
        {"lines of any form under a falling header", "@12-05-19942\rbare CR\r\n\r\n@x\n", {"bare CR", ""}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(listed(c.content), c.lines) << c.what;
}

TEST(ListedLines, GivesEveryLineOfAFileOfManyAppointmentsAcrossReads)
{
    // Some 40,000 appointments, a third of them on the day, across reads of
    // the reader's buffer and batches of headers; each with up to three text
    // lines and an empty one, in every form of line end; one with more text
    // than a line may hold and one with a line longer than that.
    std::string const endings[] {"\r\n", "\n", "\r"};
    std::string const longLine(2 * console::LineSource::longestLine, 'w');
    std::string content;
    std::vector<std::string> expected;
    int ending = 0;
    auto const add = [&](std::string const& line, bool listed) {
        content += line + endings[ending++ % 3];
        if (listed)
            expected.push_back(line.substr(0, console::LineSource::longestLine));
    };
    for (int number = 0; number < 40'000; ++number) {
        bool const falls = number % 3 == 0;
        add(falls ? "@12-22-2026:" : "@12-21-2026:", false);
        int const lines = number == 300 ? 2'000 : number % 4;
        for (int line = 0; line < lines; ++line)
            add("text " + std::to_string(number) + "." + std::to_string(line), falls);
        if (number == 600 || number == 601)
            add(longLine, falls);
        // An empty line in a form that does not join a CR before it.
        content += "\r\n";
        if (falls)
            expected.emplace_back();
    }
    EXPECT_EQ(listed(content), expected);
}
