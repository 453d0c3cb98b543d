/*
 * Decides which kind of appointment a calendar item becomes, or names the reason why it becomes
 * none. The checks run in a fixed order and the first that applies gives the reason, so moving one
 * changes what the user is told. Events pass eventKind, which refuses whatever no kind can express
 * and leaves the remaining rules to yearlyKind or weekdaysKind; to-do items need only two checks.
 * In a rule, 0 stands for a part that was not given.
 */
#include "icalendar/ics_import_rules.h"

#include <cstdio>

namespace icalendar {

namespace {

using Frequency = CalendarRule::Frequency;

std::variant<ImportedKind, NotImported> yearlyKind(CalendarRule const& rule, agenda::Day start)
{
    int const month = static_cast<int>(static_cast<unsigned>(start.month()));
    int const day = static_cast<int>(static_cast<unsigned>(start.day()));
    // FREQ=YEARLY;BYMONTHDAY=7 without a month means the 7th of all twelve months, not one day a
    // year.
    if (rule.byMonthDay != 0 && rule.byMonth == 0)
        return NotImported::EveryMonthDay;
    if (rule.byWeekdays != 0)
        return NotImported::Days;
    // Parts the rule leaves out come from the start. From January 7, BYMONTH=1 with BYMONTHDAY=7
    // agrees, while BYMONTH=3 alone means March 7 and is refused.
    if ((rule.byMonth != 0 && rule.byMonth != month) || (rule.byMonthDay != 0 && rule.byMonthDay != day))
        return NotImported::StartOffRule;
    return ImportedKind {appointments::singleDay, month, day};
}

std::variant<ImportedKind, NotImported> weekdaysKind(CalendarRule const& rule, agenda::Day start)
{
    appointments::WeekdaySet const startDay = appointments::weekdayBit(agenda::weekdayNumber(start));
    appointments::WeekdaySet weekdays = rule.byWeekdays;
    // WEEKLY without BYDAY repeats on the weekday of its start: from Wednesday 01-07-2026 the set
    // is Wednesday alone, which gives kind 3.
    if (weekdays == 0 && rule.frequency == Frequency::Weekly)
        weekdays = startDay;
    if (rule.byMonth != 0 || rule.byMonthDay != 0)
        return NotImported::Days;
    std::optional<int> const code = appointments::kindOfWeekdays(weekdays);
    if (!code)
        return NotImported::Days;
    // For example a Monday to Friday rule whose start is a Saturday. Days that fit no kind have
    // been refused above, so that reason wins when both apply.
    if ((weekdays & startDay) == 0)
        return NotImported::StartOffRule;
    return ImportedKind {*code};
}

std::variant<ImportedKind, NotImported> eventKind(CalendarItem const& item)
{
    // Comes first because a changed instance usually has no rule of its own and would otherwise be
    // listed as a one-off date.
    if (item.changesInstance)
        return NotImported::ChangedInstance;
    // Tells a DTSTART that could not be read from one that is missing, so it must stand before the
    // next check. A good date with an impossible time is refused here too.
    if (item.hasStart && (!item.start || item.impossibleTime))
        return NotImported::ImpossibleStart;
    if (!item.start)
        return NotImported::NoStart;
    if (item.status == CalendarItem::Status::Cancelled)
        return NotImported::Cancelled;
    if (item.longerThanADay)
        return NotImported::LongerThanADay;
    // From here on the start is known to be there. An event without a rule can still repeat
    // through added dates, hence the two reasons.
    if (item.ruleCount == 0)
        return item.exceptions ? NotImported::Exceptions : NotImported::OneOff;
    CalendarRule const& rule = item.rule;
    if (item.ruleCount > 1)
        return NotImported::SeveralRules;
    if (rule.bounded)
        return NotImported::Bounded;
    if (rule.interval > 1)
        return NotImported::Interval;
    if (item.exceptions)
        return NotImported::Exceptions;
    // Only the bare rule gets this reason. DAILY limited to March falls through to Frequency, and
    // DAILY with weekdays goes on to weekdaysKind.
    if (rule.frequency == Frequency::Daily && rule.byWeekdays == 0 && rule.byMonth == 0 && rule.byMonthDay == 0
        && !rule.otherParts)
        return NotImported::EveryDay;
    if (rule.frequency == Frequency::Other || (rule.frequency == Frequency::Daily && rule.byWeekdays == 0))
        return NotImported::Frequency;
    if (rule.otherParts)
        return NotImported::Days;
    // YEARLY with weekdays and no month or day of the month falls on those
    // weekdays all year round, as WEEKLY does.
    if (rule.frequency == Frequency::Yearly && (rule.byWeekdays == 0 || rule.byMonth != 0 || rule.byMonthDay != 0))
        return yearlyKind(rule, *item.start);
    // What arrives here is WEEKLY, DAILY with weekdays, or YEARLY with weekdays alone.
    return weekdaysKind(rule, *item.start);
}

}

std::variant<ImportedKind, NotImported> importedKindOf(CalendarItem const& item)
{
    if (item.component == CalendarItem::Component::Event)
        return eventKind(item);
    if (item.changesInstance)
        return NotImported::ChangedInstance;
    // Completed and cancelled items share this reason. A to-do item's start and rule are not
    // looked at, as its kind has no day.
    if (item.status != CalendarItem::Status::Open)
        return NotImported::Done;
    return ImportedKind {appointments::eachDayUntilDone};
}

std::string_view reasonText(NotImported reason)
{
    // There is no default, so a compiler can warn when a new reason has no text; the return after
    // the switch covers values outside the enumeration.
    switch (reason) {
    case NotImported::NoStart: return "an event without a date";
    case NotImported::ImpossibleStart: return "a start (DTSTART) that is no date or time";
    case NotImported::OneOff: return "a one-off date";
    case NotImported::LongerThanADay: return "an event of more than one day";
    case NotImported::Cancelled: return "a cancelled event";
    case NotImported::SeveralRules: return "more than one rule";
    case NotImported::Bounded: return "a rule with COUNT or UNTIL";
    case NotImported::Interval: return "a rule with an interval above 1";
    case NotImported::Exceptions: return "dates added or taken out (RDATE, EXDATE, EXRULE)";
    case NotImported::ChangedInstance: return "a changed instance of a series (RECURRENCE-ID)";
    case NotImported::ChangedSeries: return "a series with changed instances (RECURRENCE-ID)";
    case NotImported::EveryDay: return "every day";
    case NotImported::EveryMonthDay: return "a day of every month (BYMONTHDAY without BYMONTH)";
    case NotImported::Frequency: return "a monthly or other frequency";
    case NotImported::Days: return "days no kind of appointment holds";
    case NotImported::StartOffRule: return "a start that is not one of its rule's days";
    case NotImported::Done: return "a to-do item that is done";
    }
    return {};
}

std::string listedDate(std::optional<agenda::Day> start)
{
    if (!start)
        return "no date";
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%d", static_cast<unsigned>(start->month()),
        static_cast<unsigned>(start->day()), static_cast<int>(start->year()));
    return text;
}

}
