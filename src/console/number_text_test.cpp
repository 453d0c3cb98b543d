/*
 * Checks the number conversions against tables of values: both written forms of a number, rounding
 * on and off the halfway point, and typed texts that parse or are refused.
 */
#include <gtest/gtest.h>

#include "console/number_text.h"

TEST(NumberText, ScreenAndFileForms)
{
    struct Case {
        float number;
        char const* screen;
        char const* file;
    };
    // A fraction below one has no zero before its point: 0.25 is " .25 " on the screen.
    Case const cases[] {{5, " 5 ", "5"}, {1994, " 1994 ", "1994"}, {12, " 12 ", "12"}, {-1, "-1 ", "-1"},
        {0, " 0 ", "0"}, {50, " 50 ", "50"}, {1.5f, " 1.5 ", "1.5"}, {0.25f, " .25 ", ".25"}};
    for (Case const& c : cases) {
        EXPECT_EQ(console::numberText(c.number), c.screen) << c.number;
        EXPECT_EQ(console::writtenNumber(c.number), c.file) << c.number;
    }
}

TEST(NumberText, RoundingGoesHalvesToEven)
{
    // Both 50.5 and 2.5 go down to the even neighbour; rounding halves up would give 51 and 3.
    EXPECT_EQ(console::roundedWhole(50.5f), 50);
    EXPECT_EQ(console::roundedWhole(51.5f), 52);
    EXPECT_EQ(console::roundedWhole(2.5f), 2);
    EXPECT_EQ(console::roundedWhole(-1.5f), -2);
    EXPECT_EQ(console::roundedWhole(7.4f), 7);
}

TEST(NumberText, ParsesTheTypedNumberForms)
{
    struct Case {
        char const* text;
        std::optional<float> value;
    };
    // "1e99" is well formed, but the largest float is about 3.4e38, so it is refused like the
    // malformed texts.
    Case const cases[] {{"12", 12.0f}, {"-3", -3.0f}, {"+4", 4.0f}, {"1.5", 1.5f}, {".5", 0.5f}, {"5.", 5.0f},
        {"1e3", 1000.0f}, {"2E-1", 0.2f}, {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"12a", std::nullopt}, {"1e", std::nullopt}, {"1 2", std::nullopt}, {"1e99", std::nullopt}};
    for (Case const& c : cases)
        EXPECT_EQ(console::parseNumber(c.text), c.value) << '"' << c.text << '"';
}
