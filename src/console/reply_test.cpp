/*
 * Checks by tables which typed lines are accepted as one text or one number, and what value they
 * give.
 */
#include <gtest/gtest.h>

#include "console/reply.h"

TEST(Reply, TextRepliesAreOneItem)
{
    struct Case {
        char const* line;
        std::optional<std::string> text;
    };
    // An empty line is a valid empty text, not a refusal. A comma is accepted only inside quotes,
    // and nothing but blanks may follow the closing quote.
    Case const cases[] {
        {"", ""},
        {"Dentist", "Dentist"},
        {"  \t Dentist at 3   ", "Dentist at 3"},
        {"\"Smith, John\"", "Smith, John"},
        {"  \"quoted\"   ", "quoted"},
        {"\"unclosed, to the end", "unclosed, to the end"},
        {"a,b", std::nullopt},
        {"trailing,", std::nullopt},
        {"\"quoted\" more", std::nullopt},
    };
    for (Case const& c : cases)
        EXPECT_EQ(console::parseTextReply(c.line), c.text) << '"' << c.line << '"';
}

TEST(Reply, NumberRepliesAreOneNumber)
{
    struct Case {
        char const* line;
        std::optional<float> number;
    };
    // Blanks alone count as an empty reply and give 0, while "1 2" is refused because a blank may
    // not stand inside the number.
    Case const cases[] {{"", 0.0f}, {"   ", 0.0f}, {" 12 ", 12.0f}, {"\t-5", -5.0f}, {"1.5", 1.5f},
        {"12a", std::nullopt}, {"1,2", std::nullopt}, {"abc", std::nullopt}, {"1 2", std::nullopt}};
    for (Case const& c : cases)
        EXPECT_EQ(console::parseNumberReply(c.line), c.number) << '"' << c.line << '"';
}
