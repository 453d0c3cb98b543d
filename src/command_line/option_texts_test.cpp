/*
 * Checks the help by reading its layout back line by line and comparing it with the option table,
 * and the manual by searching for exact pieces of roff.
 */
#include "command_line/option_texts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "command_line/option_table.h"

namespace daywise {

namespace {

// The help keeps within 79 columns, every option starts a line of its own,
// and every description starts in one column.
TEST(OptionTexts, HelpListsEveryOptionAlignedWithinTheWidth)
{
    std::istringstream help {usageText()};
    std::string entries;
    // Stays empty until the first entry, whose description sets the column that all later entries
    // must meet.
    std::optional<std::size_t> column;
    for (std::string line; std::getline(help, line);) {
        EXPECT_LE(line.size(), 79u) << line;
        std::size_t const first = line.find_first_not_of(' ');
        bool const continued = column && first == *column;
        if (!line.starts_with("  ") || continued)
            continue;
        // Labels hold only single blanks and end at least two before the description, so the first
        // double blank marks the end of the label.
        std::size_t const gap = line.find("  ", line.find_first_not_of(' '));
        ASSERT_NE(gap, std::string::npos) << line;
        std::size_t const start = line.find_first_not_of(' ', gap);
        column = column.value_or(start);
        EXPECT_EQ(start, *column) << line;
        entries += line.substr(0, gap) + "\n";
    }
    // The character after the name is part of the search, so a longer option that merely starts
    // with this name does not count as a match.
    for (Option const& option : optionTable())
        EXPECT_NE(entries.find(" " + std::string {option.name} + (option.value.empty() ? "\n" : " ")),
            std::string::npos)
            << option.name;
    for (char const* key : {"N, blank / P, B", "Left / Right", "Page Up / Page Down", "T, Home", "ESC"})
        EXPECT_NE(entries.find("  " + std::string {key} + "\n"), std::string::npos) << key;
}

TEST(OptionTexts, ManualDescribesEachOptionWithinItsMode)
{
    std::string const options = manualOptions();
    EXPECT_NE(options.find(".TP\n.BI \\-\\-scale \" n\"\nWith\n.BR \\-\\-window :\nmake each picture pixel\n"),
        std::string::npos)
        << options;
    EXPECT_NE(options.find(".TP\n.B \\-\\-raw\nWith\n.BR \\-\\-agenda :\n"), std::string::npos);
    EXPECT_NE(options.find(".TP\n.BI \\-\\-import \" file\"\nAdd the events"), std::string::npos);
    // Spells out the exclusive modes in table order, so adding, removing or moving one means
    // changing this text too.
    EXPECT_NE(options.find("Only one of\n.BR \\-\\-window ,\n.BR \\-\\-headless ,\n.BR \\-\\-agenda ,\n"
                           ".BR \\-\\-ics ,\n.BR \\-\\-import ,\n.B \\-\\-search\nand\n.B \\-\\-sync\nmay be given"),
        std::string::npos);
}

}

}
