/*
 * Checks the placement of headers by kind: a table of those that get one, a list of those that get
 * none, and a to-do item without a date. The storing dates are picked so that the start sometimes
 * has to move to a later day or year.
 */
#include <gtest/gtest.h>

#include "agenda/ics_rules.h"

namespace agenda {
namespace {

TEST(IcsRules, EachKindBecomesAComponentWhoseStartIsOneOfItsDays)
{
    using Component = Placement::Component;
    // One header with the placement expected for it; the header's last character is the kind.
    struct Case {
        char const* header;
        Component component;
        char const* start;  // mm-dd-yyyy
        char const* rule;
    };
    // 01-07-2026 is a Wednesday.
    Case const cases[] {
        {"@01-07-20263", Component::Event, "01-07-2026", "FREQ=WEEKLY;BYDAY=WE"},
        {"@01-07-20260", Component::Event, "01-11-2026", "FREQ=WEEKLY;BYDAY=SU"},
        {"@01-07-20262", Component::Event, "01-13-2026", "FREQ=WEEKLY;BYDAY=TU"},
        {"@01-10-20267", Component::Event, "01-12-2026", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"},
        {"@01-07-20268", Component::Event, "01-10-2026", "FREQ=WEEKLY;BYDAY=SA,SU"},
        // A storing date that is no date: from the start of the calendar, a Tuesday.
        {"@xx-yy-zzzz1", Component::Event, "01-07-1901", "FREQ=WEEKLY;BYDAY=MO"},
        {"@07-04-1999:", Component::Event, "07-04-1999", "FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=4"},
        {"@02-29-2026:", Component::Event, "02-29-2028", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
        {"@12-25-    :", Component::Event, "12-25-1901", "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25"},
        {"@03-05-19949", Component::Task, "03-05-1994", ""},
    };
    for (Case const& c : cases) {
        std::optional<Placement> const placement = placementOf(c.header);
        // Stops here on a missing placement, since the lines below dereference it. The header in
        // the message tells which row failed.
        ASSERT_TRUE(placement) << c.header;
        EXPECT_EQ(placement->component, c.component) << c.header;
        EXPECT_EQ(placement->start, dateFromText(c.start)) << c.header;
        EXPECT_EQ(placement->rule, c.rule) << c.header;
    }
}

TEST(IcsRules, AppointmentsThatFallOnNoDateHaveNoPlacement)
{
    // In turn: two unknown kinds, two headers that end before the kind, a day February never has,
    // months 13 and 00, and fields too short for their fixed positions.
    for (char const* header : {"@01-07-2026;", "@01-07-2026?", "@01-07-2026", "@", "@02-30-2026:", "@13-01-2026:",
             "@00-10-2026:", "@1-5-2026:"})
        EXPECT_FALSE(placementOf(header)) << header;
}

TEST(IcsRules, ToDoItemWithoutAStoringDateHasNoStart)
{
    std::optional<Placement> const placement = placementOf("@mm-dd-yyyy9");
    // The placement must exist even though its start does not, so the two are checked apart.
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->component, Placement::Component::Task);
    EXPECT_FALSE(placement->start);
}

}
}
