#include "session/main_screen.h"

#include <gtest/gtest.h>

namespace session {
namespace {

// The shown-date line starts at column 54 less half the month name's length, a
// half rounded to the even column.
TEST(MainScreen, TheShownDateLineStartsWhereTheMonthNameCentresIt)
{
    struct Case {
        char const* month;
        int column;
    };
    Case const cases[] {{"January", 50}, {"February", 50}, {"March", 52}, {"April", 52}, {"May", 52}, {"June", 52},
        {"July", 52}, {"August", 51}, {"September", 50}, {"October", 50}, {"November", 50}, {"December", 50}};
    for (Case const& c : cases)
        EXPECT_EQ(dateLineColumn(c.month), c.column) << c.month;
}

}
}
