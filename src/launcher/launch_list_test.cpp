#include "launcher/launch_list.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

std::string entryLine(std::string const& name)
{
    return "\"" + name + "\",\"C\",\"\\" + name + "\",\"" + name + ".EXE\"\r\n";
}

LaunchEntry entryNamed(std::string const& name)
{
    return {name, "C", "\\" + name, name + ".EXE"};
}

TEST(LaunchList, ReadsWhatTheFileHoldsAndNeverMoreThanNine)
{
    std::string nineLines;
    LaunchList nine;
    for (char n = '1'; n <= '9'; ++n) {
        nineLines += entryLine(std::string {"P"} + n);
        nine.push_back(entryNamed(std::string {"P"} + n));
    }
    struct Case {
        char const* what;
        std::string content;
        LaunchList expected;
    };
    Case const cases[] {
        {"missing or empty", "", {}},
        {"new list", "0\r\n", {}},
        {"zero count hides lines after it", "0\r\n" + entryLine("A"), {}},
        {"count not a number", "many\r\n" + entryLine("A"), {}},
        {"negative count", "-2\r\n" + entryLine("A"), {}},
        {"two entries", "2\r\n" + entryLine("A") + entryLine("B"), {entryNamed("A"), entryNamed("B")}},
        {"stray line after the last", "1\r\n" + entryLine("A") + "junk\r\n", {entryNamed("A")}},
        {"count above the entries present", "5\r\n" + entryLine("A") + entryLine("B"),
            {entryNamed("A"), entryNamed("B")}},
        {"count above nine", "12\r\n" + nineLines + entryLine("X") + entryLine("Y"), nine},
        {"last entry cut short", "2\r\n" + entryLine("A") + "\"B\",\"C\"\r\n", {entryNamed("A")}},
        {"no line end at the end, bare LF", "1\n\"A\",\"C\",\"\\A\",\"A.EXE\"", {entryNamed("A")}},
        {"commas inside quotes", "1\r\n\"Mail, news\",\"D\",\"\\NET\",\"PINE.EXE\"\r\n",
            {{"Mail, news", "D", "\\NET", "PINE.EXE"}}},
        {"unquoted texts", "1\r\nEditor , c,\\src,vi\r\n", {{"Editor", "c", "\\src", "vi"}}},
        {"four empty texts", "1\r\n\"\",\"\",\"\",\"\"\r\n", {{"", "", "", ""}}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(launchListFrom(c.content), c.expected) << c.what;
}

TEST(LaunchList, WritesTheCountThenOneQuotedLinePerEntry)
{
    EXPECT_EQ(launchFileContent({}), "0\r\n");
    LaunchList const list {{"Mail, news", "D", "\\NET", "PINE.EXE"}, {"", "", "", ""}};
    std::string const content = launchFileContent(list);
    EXPECT_EQ(content, "2\r\n\"Mail, news\",\"D\",\"\\NET\",\"PINE.EXE\"\r\n\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(launchListFrom(content), list);
}

TEST(LaunchList, AQuoteInATextIsWrittenAsAnApostropheSoNothingIsCut)
{
    LaunchList const read = launchListFrom("1\r\n\"Editor\",\"C\",\tname\"with quote,\"EDIT\"\r\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].directory, "\tname\"with quote");
    LaunchList const again = launchListFrom(launchFileContent(read));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].directory, "\tname'with quote");
    EXPECT_EQ(again[0].programFile, "EDIT");
}

}
}
