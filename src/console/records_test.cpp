/*
 * Checks the exact bytes written for records and lines, then reads content back item by item, both
 * as recordForm writes it and in looser forms.
 */
#include <gtest/gtest.h>

#include "console/records.h"

using console::RecordReader;

TEST(Records, WriteForms)
{
    EXPECT_EQ(console::recordForm({50.0f}), "50\r\n");
    EXPECT_EQ(console::recordForm({7.0f}), "7\r\n");
    EXPECT_EQ(console::recordForm({-1.0f}), "-1\r\n");
    EXPECT_EQ(console::recordForm(
                  {std::string {"Editor"}, std::string {"C"}, std::string {"\\DOS"}, std::string {"EDIT.COM"}}),
        "\"Editor\",\"C\",\"\\DOS\",\"EDIT.COM\"\r\n");
    EXPECT_EQ(console::lineForm("@12-05-19942"), "@12-05-19942\r\n");
}

TEST(Records, ReadItemReadsBackWhatWasWritten)
{
    std::string const content = console::recordForm({2.0f})
        + console::recordForm({std::string {"a, b"}, std::string {""}, std::string {"x"}, std::string {"y"}});
    RecordReader reader {content};
    EXPECT_EQ(reader.readNumber(), 2.0f);
    // The quotes keep the comma inside the item; unquoted, it would end the text after "a".
    EXPECT_EQ(reader.readText(), "a, b");
    // Quotes also let an empty text come back as an item instead of being skipped.
    EXPECT_EQ(reader.readText(), "");
    EXPECT_EQ(reader.readText(), "x");
    EXPECT_EQ(reader.readText(), "y");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readText(), std::nullopt);
}

TEST(Records, ReadItemTakesBareLineEndsUnquotedTextAndBadNumbers)
{
    RecordReader reader {"  7\n8 , 9\nplain text ,next\r\nabc\n"};
    EXPECT_EQ(reader.readNumber(), 7.0f);
    // The blank ends the 8, and the comma behind it is still passed as its separator, so 9 comes
    // next.
    EXPECT_EQ(reader.readNumber(), 8.0f);
    EXPECT_EQ(reader.readNumber(), 9.0f);
    EXPECT_EQ(reader.readText(), "plain text");
    EXPECT_EQ(reader.readText(), "next");
    // The first nullopt is for "abc", which is consumed; the second is for the end of the content.
    EXPECT_EQ(reader.readNumber(), std::nullopt);
    EXPECT_EQ(reader.readNumber(), std::nullopt);
}
