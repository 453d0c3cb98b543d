/*
 * Checks the choice of kind and of refusal on items built in memory, without any calendar text.
 * Both large tests run a table of cases through importedKindOf: one of rules that must give a
 * kind, one of items that must be refused for exactly the reason given. Nearly all events come
 * from eventWith and start on the same Wednesday, so whether a rule fits its start depends on the
 * rule alone.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_import_rules.h"

namespace icalendar {
namespace {

using Frequency = CalendarRule::Frequency;

// An event starting on Wednesday 7 January 2026 with the rule.
CalendarItem eventWith(CalendarRule rule, int ruleCount = 1)
{
    CalendarItem item {CalendarItem::Component::Event};
    // Wednesday is weekday 3 (Sunday is 0), which is why 3 is the expected kind of several rules
    // below. A rule count other than 1 makes an event without a rule or with several.
    item.start = agenda::dateFromText("01-07-2026");
    item.ruleCount = ruleCount;
    item.rule = rule;
    return item;
}

constexpr appointments::WeekdaySet days(std::initializer_list<int> weekdays)
{
    appointments::WeekdaySet set = 0;
    for (int const weekday : weekdays)
        set |= appointments::weekdayBit(weekday);
    return set;
}

TEST(IcsImportRules, RulesTheFileCanHoldBecomeItsKinds)
{
    // The rules in the tables are filled by position: frequency, interval, bounded, weekdays,
    // month, day of the month, other parts. {Yearly, 1, false, 0, 1, 7} is thus every January 7,
    // and a field put in between would silently shift the cases.
    struct Case {
        char const* what;
        CalendarRule rule;
        int code;
    };
    // The same kind is reached by different ways: Monday to Friday may come as WEEKLY, DAILY or
    // YEARLY, and a yearly rule with only a weekday counts as weekly.
    Case const cases[] {
        {"weekly, no BYDAY", {Frequency::Weekly}, 3},
        {"weekly on its day", {Frequency::Weekly, 1, false, days({3})}, 3},
        {"weekdays", {Frequency::Weekly, 1, false, days({1, 2, 3, 4, 5})}, appointments::everyWeekday},
        {"daily on weekdays", {Frequency::Daily, 1, false, days({1, 2, 3, 4, 5})}, appointments::everyWeekday},
        {"weekends", {Frequency::Weekly, 1, false, days({0, 6})}, appointments::everyWeekendDay},
        {"yearly", {Frequency::Yearly}, appointments::singleDay},
        {"yearly on its day", {Frequency::Yearly, 1, false, 0, 1, 7}, appointments::singleDay},
        {"yearly on its weekday", {Frequency::Yearly, 1, false, days({3})}, 3},
        {"yearly on weekdays", {Frequency::Yearly, 1, false, days({1, 2, 3, 4, 5})}, appointments::everyWeekday},
    };
    for (Case const& c : cases) {
        CalendarItem item = eventWith(c.rule);
        // The usual Wednesday is no weekend day and would be refused as StartOffRule, so this case
        // starts on Saturday, January 10.
        if (c.code == appointments::everyWeekendDay)
            item.start = agenda::dateFromText("01-10-2026");
        std::variant<ImportedKind, NotImported> const kind = importedKindOf(item);
        // Stops before std::get, which throws if the item was refused; the message names the case.
        ASSERT_TRUE(std::holds_alternative<ImportedKind>(kind)) << c.what;
        EXPECT_EQ(std::get<ImportedKind>(kind).code, c.code) << c.what;
        // Only a single day has a month and a day of its own; here they must be those of the
        // start.
        if (c.code == appointments::singleDay) {
            EXPECT_EQ(std::get<ImportedKind>(kind).month, 1) << c.what;
            EXPECT_EQ(std::get<ImportedKind>(kind).day, 7) << c.what;
        }
    }
    // A task with nothing else set is open, and needs neither a start nor a rule.
    CalendarItem task {CalendarItem::Component::Task};
    EXPECT_EQ(std::get<ImportedKind>(importedKindOf(task)).code, appointments::eachDayUntilDone);
}

TEST(IcsImportRules, WhatTheFileCannotHoldIsNotImported)
{
    struct Case {
        char const* what;
        CalendarItem item;
        NotImported reason;
    };
    // hasStart stays false, which means there was no DTSTART at all; noDate below differs from
    // this item only in that flag and gets ImpossibleStart instead.
    CalendarItem noStart = eventWith({Frequency::Weekly});
    noStart.start.reset();
    CalendarItem excepted = eventWith({Frequency::Weekly});
    excepted.exceptions = true;
    CalendarItem done {CalendarItem::Component::Task};
    done.status = CalendarItem::Status::Completed;
    CalendarItem dropped {CalendarItem::Component::Task};
    dropped.status = CalendarItem::Status::Cancelled;
    CalendarItem cancelled = eventWith({Frequency::Weekly});
    cancelled.status = CalendarItem::Status::Cancelled;
    // The rule count is 0, so the case also shows that ChangedInstance is found before OneOff.
    CalendarItem changed = eventWith({Frequency::Weekly}, 0);
    changed.changesInstance = true;
    CalendarItem longer = eventWith({Frequency::Weekly});
    longer.longerThanADay = true;
    // The date is still a good one; the impossible time alone must be enough for the refusal.
    CalendarItem noTime = eventWith({Frequency::Weekly});
    noTime.hasStart = true;
    noTime.impossibleTime = true;
    CalendarItem noDate = noStart;
    noDate.hasStart = true;
    // Several pairs keep similar reasons apart. Plain DAILY is EveryDay, but DAILY with all seven
    // weekdays named is Days, since no kind covers that set. A weekly event with one weekday too
    // many is Days, while one on a single other weekday is StartOffRule.
    Case const cases[] {
        {"one-off", eventWith({Frequency::Weekly}, 0), NotImported::OneOff},
        {"no start", noStart, NotImported::NoStart},
        {"two rules", eventWith({Frequency::Weekly}, 2), NotImported::SeveralRules},
        {"count", eventWith({Frequency::Weekly, 1, true}), NotImported::Bounded},
        {"every second week", eventWith({Frequency::Weekly, 2}), NotImported::Interval},
        {"EXDATE", excepted, NotImported::Exceptions},
        {"monthly", eventWith({Frequency::Other}), NotImported::Frequency},
        {"daily", eventWith({Frequency::Daily}), NotImported::EveryDay},
        {"daily in March", eventWith({Frequency::Daily, 1, false, 0, 3}), NotImported::Frequency},
        {"Monday and Wednesday", eventWith({Frequency::Weekly, 1, false, days({1, 3})}), NotImported::Days},
        {"every day", eventWith({Frequency::Daily, 1, false, days({0, 1, 2, 3, 4, 5, 6})}), NotImported::Days},
        {"first Monday", eventWith({Frequency::Yearly, 1, false, 0, 0, 0, true}), NotImported::Days},
        {"weekly on Monday from a Wednesday", eventWith({Frequency::Weekly, 1, false, days({1})}),
            NotImported::StartOffRule},
        {"yearly in another month", eventWith({Frequency::Yearly, 1, false, 0, 3}), NotImported::StartOffRule},
        {"done", done, NotImported::Done},
        {"a cancelled to-do item", dropped, NotImported::Done},
        {"a cancelled event", cancelled, NotImported::Cancelled},
        {"a changed instance", changed, NotImported::ChangedInstance},
        {"more than a day", longer, NotImported::LongerThanADay},
        {"T999900", noTime, NotImported::ImpossibleStart},
        {"20241301", noDate, NotImported::ImpossibleStart},
        {"yearly on the 15th of every month", eventWith({Frequency::Yearly, 1, false, 0, 0, 7}),
            NotImported::EveryMonthDay},
        {"yearly on Mondays in March", eventWith({Frequency::Yearly, 1, false, days({3}), 3}), NotImported::Days},
    };
    for (Case const& c : cases) {
        std::variant<ImportedKind, NotImported> const kind = importedKindOf(c.item);
        ASSERT_TRUE(std::holds_alternative<NotImported>(kind)) << c.what;
        // The exact reason is compared, not just the refusal, so this table also pins the order of
        // the checks.
        EXPECT_EQ(std::get<NotImported>(kind), c.reason) << c.what;
    }
}

}
}
