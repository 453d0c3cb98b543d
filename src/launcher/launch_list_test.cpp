/*
 * Checks the reading and writing of the launcher's list on content held in strings. A table pairs
 * file contents with the list and the understood flag expected from them, and two further tests
 * write a list and read it back. The two helpers build the same entry as a file line and as a
 * value, so both sides of a comparison come from one name.
 */
#include "launcher/launch_list.h"

#include <gtest/gtest.h>

#include "support/file_reading.h"

namespace launcher {
namespace {

using namespace std::string_literals;

// For A this gives "A","C","\A","A.EXE" and CR LF, exactly the written form, so a case built from
// it is not understood only because of what the case adds or changes.
std::string entryLine(std::string const& name)
{
    return "\"" + name + "\",\"C\",\"\\" + name + "\",\"" + name + ".EXE\"\r\n";
}

// Must stay in step with entryLine above: same drive, directory and program file for the same
// name.
LaunchEntry entryNamed(std::string const& name)
{
    return {name, "C", "\\" + name, name + ".EXE"};
}

// A LAUNCH.DAT of these bytes read through the file reader.
LaunchFileReading readContent(std::string const& content)
{
    return testing_support::readThroughFileReader(launchFileName, content, readLaunchFile);
}

TEST(LaunchList, ReadsWhatTheFileHoldsAndTellsWhetherARewriteLosesAnything)
{
    std::string nineLines;
    LaunchList nine;
    // Builds P1 to P9, as many entries as the list may hold, so the case with a count of 12 and
    // two more lines shows that reading stops at nine.
    for (char n = '1'; n <= '9'; ++n) {
        nineLines += entryLine(std::string {"P"} + n);
        nine.push_back(entryNamed(std::string {"P"} + n));
    }
    LaunchList const ab {entryNamed("A"), entryNamed("B")};
    struct Case {
        char const* what;
        std::string content;
        LaunchList expected;
        bool understood;
    };
    // The list and the flag vary independently. Tabs around items still give both entries, but the
    // flag is false since a rewrite would drop the tabs; line ends and blank lines may differ
    // without clearing it. A count that cannot be read gives an empty list and a false flag, even
    // with good entries below it. The NUL case needs the s suffix, or the text would end at the
    // NUL.
    Case const cases[] {
        {"missing or empty", "", {}, true},
        {"new list", "0\r\n", {}, true},
        {"zero count, an entry after it", "0\r\n" + entryLine("A"), {}, false},
        {"count not a number", "many\r\n" + entryLine("A"), {}, false},
        {"negative count", "-2\r\n" + entryLine("A"), {}, false},
        {"two entries", "2\r\n" + entryLine("A") + entryLine("B"), ab, true},
        {"stray line after the last", "1\r\n" + entryLine("A") + "junk\r\n", {entryNamed("A")}, false},
        {"blank lines after the last", "1\r\n" + entryLine("A") + "\r\n \t\r\n", {entryNamed("A")}, true},
        {"count above the entries present", "5\r\n" + entryLine("A") + entryLine("B"), ab, false},
        {"count above nine", "12\r\n" + nineLines + entryLine("X") + entryLine("Y"), nine, false},
        {"last entry cut short", "2\r\n" + entryLine("A") + "\"B\",\"C\"\r\n", {entryNamed("A")}, false},
        {"no line end at the end, bare LF", "1\n\"A\",\"C\",\"\\A\",\"A.EXE\"", {entryNamed("A")}, true},
        {"byte order mark",
            "\xEF\xBB\xBF"
            "2\r\n"
                + entryLine("A") + entryLine("B"),
            ab, true},
        {"CR alone ends lines", "2\r\"A\",\"C\",\"\\A\",\"A.EXE\"\r\"B\",\"C\",\"\\B\",\"B.EXE\"\r", ab, true},
        {"blank lines between", "2\r\n\r\n" + entryLine("A") + " \t\r\n" + entryLine("B"), ab, true},
        {"tabs around items", "2\r\n\t" + entryLine("A") + "\"B\" ,\t\"C\",\"\\B\",\"B.EXE\"\t\r\n", ab, false},
        {"comment before the count", "; my programs\r\n2\r\n" + entryLine("A") + entryLine("B"), {}, false},
        {"NUL after the count", "2\0\r\n"s + entryLine("A") + entryLine("B"), {}, false},
        {"commas inside quotes", "1\r\n\"Mail, news\",\"D\",\"\\NET\",\"PINE.EXE\"\r\n",
            {{"Mail, news", "D", "\\NET", "PINE.EXE"}}, true},
        {"unquoted texts", "1\r\nEditor , c,\\src,vi\r\n", {{"Editor", "c", "\\src", "vi"}}, false},
        {"four empty texts", "1\r\n\"\",\"\",\"\",\"\"\r\n", {{"", "", "", ""}}, true},
    };
    for (Case const& c : cases) {
        LaunchFileReading const read = readContent(c.content);
        // The list and the flag are checked separately, so a failure tells whether the entries or
        // the judgement about a rewrite went wrong.
        EXPECT_EQ(read.list, c.expected) << c.what;
        EXPECT_EQ(read.understood, c.understood) << c.what;
    }
}

TEST(LaunchList, WritesTheCountThenOneQuotedLinePerEntry)
{
    EXPECT_EQ(launchFileContent({}), "0\r\n");
    // The comma inside the first name must not split it, and the entry of four empty texts must
    // still take a full line, or the count of 2 would no longer fit.
    LaunchList const list {{"Mail, news", "D", "\\NET", "PINE.EXE"}, {"", "", "", ""}};
    std::string const content = launchFileContent(list);
    EXPECT_EQ(content, "2\r\n\"Mail, news\",\"D\",\"\\NET\",\"PINE.EXE\"\r\n\"\",\"\",\"\",\"\"\r\n");
    // Reading back what was written must give the same list, which ties the writer to the reader.
    EXPECT_EQ(readContent(content).list, list);
}

TEST(LaunchList, AQuoteInATextIsWrittenAsAnApostropheSoNothingIsCut)
{
    // The directory stands without quotes around it, which is how a double quote can get into a
    // text at all.
    LaunchFileReading const read = readContent("1\r\n\"Editor\",\"C\",name\"with quote,\"EDIT\"\r\n");
    ASSERT_EQ(read.list.size(), 1u);
    EXPECT_EQ(read.list[0].directory, "name\"with quote");
    // The line is not in the written form, so the flag is false even though all four texts were
    // read.
    EXPECT_FALSE(read.understood);
    // Goes once through writing and reading. Written unchanged between quotes, the inner quote
    // would end the directory early and spoil the texts after it.
    LaunchList const again = readContent(launchFileContent(read.list)).list;
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].directory, "name'with quote");
    // The text after the changed one has to arrive whole as well.
    EXPECT_EQ(again[0].programFile, "EDIT");
}

}
}
