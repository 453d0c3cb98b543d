/*
 * Checks placementOf for the three outcomes it can have: an event with a rule, a task, and a
 * reason why there is no date. The last character of a full header is the kind code, and the
 * headers vary the date before it to show which parts of it count.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_rules.h"

namespace icalendar {
namespace {

TEST(IcsRules, EachKindStartsOnItsFirstDayFrom1901WhateverTheHeadersDate)
{
    using Component = Placement::Component;
    struct Case {
        char const* header;
        char const* start;  // mm-dd-yyyy; 01-01-1901 is a Tuesday
        char const* rule;
    };
    // Weekly kinds ignore the date altogether, even "xx-yy-zzzz", while the yearly kind needs
    // month and day but no year. 29 February starts in 1904, the first leap year from 1901 on.
    Case const cases[] {
        {"@06-18-19972", "01-01-1901", "FREQ=WEEKLY;BYDAY=TU"},
        {"@01-07-20263", "01-02-1901", "FREQ=WEEKLY;BYDAY=WE"},
        {"@01-07-20260", "01-06-1901", "FREQ=WEEKLY;BYDAY=SU"},
        {"@xx-yy-zzzz1", "01-07-1901", "FREQ=WEEKLY;BYDAY=MO"},
        {"@12-31-99996", "01-05-1901", "FREQ=WEEKLY;BYDAY=SA"},
        {"@01-10-20267", "01-01-1901", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"},
        {"@01-07-20268", "01-05-1901", "FREQ=WEEKLY;BYDAY=SA,SU"},
        {"@08-15-1997:", "08-15-1901", "FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15"},
        {"@02-29-9999:", "02-29-1904", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
        {"@12-25-    :", "12-25-1901", "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25"},
    };
    for (Case const& c : cases) {
        std::variant<Placement, NoPlacement> const placed = placementOf(c.header);
        // ASSERT leaves the test here, before std::get would throw on a NoPlacement.
        ASSERT_TRUE(std::holds_alternative<Placement>(placed)) << c.header;
        Placement const& placement = std::get<Placement>(placed);
        EXPECT_EQ(placement.component, Component::Event) << c.header;
        EXPECT_EQ(placement.start, agenda::dateFromText(c.start)) << c.header;
        EXPECT_EQ(placement.rule, c.rule) << c.header;
    }
}

TEST(IcsRules, ToDoItemsAreTasksWithoutADate)
{
    // The header with letters for a date shows that a task is recognized by its code alone.
    for (char const* header : {"@03-05-19949", "@mm-dd-yyyy9", "@12-31-99999"}) {
        std::variant<Placement, NoPlacement> const placed = placementOf(header);
        ASSERT_TRUE(std::holds_alternative<Placement>(placed)) << header;
        EXPECT_EQ(std::get<Placement>(placed).component, Placement::Component::Task) << header;
        EXPECT_FALSE(std::get<Placement>(placed).start) << header;
    }
}

TEST(IcsRules, AppointmentsThatFallOnNoDateSayWhy)
{
    // Two headers end in a code of no kind; the others are too short to have one in its place,
    // "@1-5-2026:" because its month and day lack their leading zeros.
    for (char const* header : {"@01-07-2026;", "@01-07-2026?", "@01-07-2026", "@", "@1-5-2026:"})
        EXPECT_EQ(std::get<NoPlacement>(placementOf(header)), NoPlacement::UnknownKind) << header;
    // The code ":" is known, so these get as far as the date: 13, 00 and day 00 fail the ranges,
    // 02-30 and 04-31 the calendar.
    for (char const* header : {"@02-30-2026:", "@13-01-2026:", "@00-10-2026:", "@04-31-2026:", "@04-00-2026:"})
        EXPECT_EQ(std::get<NoPlacement>(placementOf(header)), NoPlacement::NoSuchDay) << header;
}

}
}
