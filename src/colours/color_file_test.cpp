#include "colours/color_file.h"

#include <gtest/gtest.h>

#include "support/file_reading.h"

namespace colours {
namespace {

// A COLORS.DAT of these bytes read through the file reader.
ColorFileReading readContent(std::string const& content)
{
    return testing_support::readThroughFileReader(colorFileName, content, readColorFile);
}

TEST(ColorFile, ContentsTheSlotsTheyGiveAndWhetherARewriteLosesAnything)
{
    struct Case {
        char const* content;
        ColorSlots slots;
        bool understood;
    };
    ColorSlots const defaults {};
    Case const cases[] {
        {"", defaults, true},
        {"\r\n \r\n", defaults, true},
        {"50\r\n", defaults, true},  // the new-file marker alone
        {"8\r\n7\r\n2\r\n3\r\n12\r\n", {{8, 7, 2, 3, 12}}, true},
        {"39\n7\n4\n5\n9", {{39, 7, 4, 5, 9}}, true},    // bare LF, no final line end
        {"39\r7\r4\r5\r9\r", {{39, 7, 4, 5, 9}}, true},  // CR alone
        {"\xEF\xBB\xBF"
         "39\r\n7\r\n4\r\n5\r\n9\r\n",
            {{39, 7, 4, 5, 9}}, true},                                            // byte order mark
        {"8\r\n7\r\n2\r\n3\r\n12\r\n50\r\n", {{8, 7, 2, 3, 12}}, true},           // a marker left behind
        {"8\r\n7\r\n2\r\n3\r\n12\r\n\r\n50\r\n \r\n", {{8, 7, 2, 3, 12}}, true},  // blanks around it
        {"8\r\n7\r\n2\r\n3\r\n12\r\n; my note\r\n", {{8, 7, 2, 3, 12}}, false},   // a rewrite would lose it
        {"8\r\n7\r\n2\r\n3\r\n12\r\n50\r\n50\r\n", {{8, 7, 2, 3, 12}}, false},    // one marker only
        {"8\r\n7\r\n2\r\n3\r\n12\r\n50,1\r\n", {{8, 7, 2, 3, 12}}, false},
        {"\t8 \r\n7\r\n2\r\n3\r\n12\r\n", {{8, 7, 2, 3, 12}}, false},  // blanks around a value
        {"8,7,2,3,12\r\n", {{8, 7, 2, 3, 12}}, false},                 // five values on one line
        {"50\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},              // a first value of 50 counts as new
        {"8\r\n7\r\n2\r\n", defaults, false},                          // fewer than five values
        {"8\r\n7\r\n2\r\n3", defaults, false},                         // the last joins no marker
        {"64\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},              // no display colour
        {"8\r\n16\r\n2\r\n3\r\n12\r\n", defaults, false},              // no attribute
        {"8\r\n7\r\n2\r\n-1\r\n12\r\n", defaults, false},
        {"red\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},
        {"50.4\r\n7\r\n2\r\n3\r\n12\r\n", defaults, false},  // would be written back as the marker
        {"8\r\n7\r\n2.5\r\n3\r\n12\r\n", defaults, false},
    };
    for (Case const& c : cases) {
        ColorFileReading const read = readContent(c.content);
        EXPECT_EQ(read.slots, c.slots) << '"' << c.content << '"';
        EXPECT_EQ(read.understood, c.understood) << '"' << c.content << '"';
    }
}

}
}
