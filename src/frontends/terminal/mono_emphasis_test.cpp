#include "frontends/terminal/mono_emphasis.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace frontends::terminal {

TEST(MonoEmphasis, RareAttributesStandOutTheBrightestInReverse)
{
    struct Case {
        char const* name;
        // Each attribute and the characters printed in it.
        std::vector<std::pair<int, std::string>> printed;
        // Palette changes: attribute and display colour.
        std::vector<std::pair<int, int>> palette;
        std::map<int, Emphasis> expected;
    };
    std::string const ordinary(40, 'x');
    std::string const month(12, 'y');
    Case const cases[] {// The main screen's mix: ordinary text in 1, a month in 4 (a quarter
        // of the most common is ordinary), hot letters in 5 (magenta), the
        // shown day in 15 (white), today in 10 (light green), blanks in 3.
        {"main screen", {{1, ordinary}, {4, month}, {5, "GSH"}, {15, "21"}, {10, "22"}, {3, "      "}}, {},
            {{1, Emphasis::None}, {4, Emphasis::None}, {5, Emphasis::Underline}, {15, Emphasis::Reverse},
                {10, Emphasis::Bold}, {3, Emphasis::None}}},
        // Today is the shown day: it is drawn in today's attribute alone.
        {"today shown", {{1, ordinary}, {4, month}, {5, "GSH"}, {10, "22"}}, {},
            {{5, Emphasis::Underline}, {10, Emphasis::Reverse}}},
        // The colour schemes with light grey hot letters and today in light red or light blue.
        {"scheme 1", {{1, ordinary}, {7, "GSH"}, {15, "21"}, {12, "22"}}, {{0, 8}, {1, 3}},
            {{7, Emphasis::Underline}, {15, Emphasis::Reverse}, {12, Emphasis::Bold}}},
        {"scheme 3", {{1, ordinary}, {7, "GSH"}, {15, "21"}, {9, "22"}}, {{0, 39}, {1, 5}},
            {{7, Emphasis::Underline}, {15, Emphasis::Reverse}, {9, Emphasis::Bold}}},
        // Today shown, in light blue: a light colour is brighter than light grey.
        {"scheme 3, today shown", {{1, ordinary}, {7, "GSH"}, {9, "22"}}, {{0, 39}, {1, 5}},
            {{7, Emphasis::Underline}, {9, Emphasis::Reverse}}},
        // The palette decides the colours; the same colour looks the same.
        {"hot letters white", {{1, ordinary}, {5, "GSH"}, {15, "21"}, {10, "22"}}, {{5, 63}},
            {{5, Emphasis::Reverse}, {15, Emphasis::Reverse}, {10, Emphasis::Bold}}},
        {"shown day grey", {{1, ordinary}, {5, "GSH"}, {15, "21"}, {10, "22"}}, {{15, 7}},
            {{5, Emphasis::Underline}, {15, Emphasis::Underline}, {10, Emphasis::Reverse}}}};
    for (Case const& c : cases) {
        console::Screen screen;
        for (auto const& [attribute, text] : c.printed) {
            screen.setColor(attribute);
            screen.printText(text, console::LineEnd::No);
        }
        for (auto const& [attribute, displayColor] : c.palette)
            screen.setPalette(attribute, displayColor);
        std::array<Emphasis, 16> const emphasis = monoEmphasis(screen);
        for (auto const& [attribute, expected] : c.expected)
            EXPECT_EQ(emphasis[attribute], expected) << c.name << ", attribute " << attribute;
    }
}

}
