/*
 * Feeds a component's content lines to libical until it returns a parsed component, copies the
 * facts the program needs out of a VEVENT or VTODO into one flat struct, and passes that to a
 * callback. The struct starts all zero and the readers mostly set only what they find, so zero
 * stands for absent. Its text pointers may point into the libical component, which therefore has
 * to outlive the callback and is freed right after it.
 */
#include "icalendar/ical_module/ical_module.h"

#include <cstdio>
#include <string_view>

#include <libical/ical.h>

namespace {

template<std::size_t size>
bool hasValues(short const (&values)[size])
{
    // libical ends each BY list with this marker, so a marker in the first place means the rule
    // has no such part.
    return values[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

template<std::size_t size>
bool hasSeveralValues(short const (&values)[size])
{
    // The size test comes before values[1], so a list with room for a single value is not read
    // past its end.
    return hasValues(values) && size > 1 && values[1] != ICAL_RECURRENCE_ARRAY_MAX;
}

DaywiseFrequency frequencyOf(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_DAILY_RECURRENCE: return daywiseDaily;
    case ICAL_WEEKLY_RECURRENCE: return daywiseWeekly;
    case ICAL_YEARLY_RECURRENCE: return daywiseYearly;
    // Monthly and the frequencies shorter than a day end here. daywiseNoRule is never answered: it
    // is the zero an item keeps when readRule is not called.
    default: return daywiseOtherFrequency;
    }
}

void readRule(icalrecurrencetype const& rule, DaywiseCalendarItem& item)
{
    item.frequency = frequencyOf(rule.freq);
    item.interval = rule.interval;
    // A count of 0 and a null until are how libical shows that COUNT and UNTIL are missing.
    item.bounded = rule.count > 0 || !icaltime_is_null_time(rule.until);
    // A completely filled list may have no end marker, so the size bounds the loop as well.
    for (std::size_t i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // Each entry packs a position and a weekday into one number. MO and WE have position 0 and
        // set bits 1 and 3, so byWeekdays becomes 2 + 8 = 10; 1MO has position 1 and sets only
        // otherParts, leaving the mask alone.
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            item.otherParts = 1;
        else
            item.byWeekdays |= 1u << (icalrecurrencetype_day_day_of_week(rule.by_day[i]) - ICAL_SUNDAY_WEEKDAY);
    }
    // Only the first value is kept here; the test for several values below sets otherParts, so a
    // reader can tell that the rest was dropped.
    item.byMonth = hasValues(rule.by_month) ? rule.by_month[0] : 0;
    item.byMonthDay = hasValues(rule.by_month_day) ? rule.by_month_day[0] : 0;
    if (hasSeveralValues(rule.by_month) || hasSeveralValues(rule.by_month_day) || hasValues(rule.by_second)
        || hasValues(rule.by_minute) || hasValues(rule.by_hour) || hasValues(rule.by_year_day)
        || hasValues(rule.by_week_no) || hasValues(rule.by_set_pos) || (rule.rscale && *rule.rscale))
        item.otherParts = 1;
}

bool isClockTime(icaltimetype const& time)
{
    // Second 60 is let through for a leap second, while hour 24 is not a clock time here.
    return time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59 && time.second >= 0
        && time.second <= 60;
}

// Whether the event's end lies more than a day after its start, both read as
// written, without their time zones.
bool longerThanADay(icalcomponent* component, icaltimetype const& start)
{
    bool const timed = !start.is_date;
    bool const hasEnd = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY)
        || icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY);
    // Without a stated end, or with a start time such as hour 99 that cannot be calculated with,
    // the answer is no.
    if (!hasEnd || (timed && !isClockTime(start)))
        return false;
    icaltimetype end = icalcomponent_get_dtend(component);
    if (icaltime_is_null_time(end) || (!end.is_date && !isClockTime(end)))
        return false;
    // Working on copies without zones compares the written clock times, so a change to or from
    // summer time does not alter the length.
    icaltimetype from = start;
    from.zone = nullptr;
    end.zone = nullptr;
    // Exactly 86400 seconds is not longer: a whole-day event from 3 to 4 March answers false, one
    // from 3 to 5 March true. An end before the start gives a negative difference and so false.
    return icaltime_as_timet(end) - icaltime_as_timet(from) > 24 * 60 * 60;
}

void readStart(icalcomponent* component, DaywiseCalendarItem& item)
{
    // Set before the early returns, because the zero from initialization would read as midnight.
    item.startHour = -1;
    icalproperty* const property = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
    if (!property)
        return;
    // Set before the value is looked at, so an unreadable DTSTART still differs from a missing
    // one.
    item.hasStart = 1;
    icaltimetype const start = icalproperty_get_dtstart(property);
    if (icaltime_is_null_time(start))
        return;
    item.startYear = start.year;
    item.startMonth = start.month;
    item.startDay = start.day;
    if (!start.is_date) {
        item.startHour = start.hour;
        item.startMinute = start.minute;
        item.startSecond = start.second;
    }
    // For a task the field stays 0, even if it spans several days.
    if (!item.isTask)
        item.longerThanADay = longerThanADay(component, start);
}

DaywiseStatus statusOf(icalcomponent* component)
{
    icalproperty_status const status = icalcomponent_get_status(component);
    // Tested first, so a cancelled item that also has a COMPLETED date counts as cancelled.
    if (status == ICAL_STATUS_CANCELLED)
        return daywiseCancelled;
    if (status == ICAL_STATUS_COMPLETED || icalcomponent_get_first_property(component, ICAL_COMPLETED_PROPERTY))
        return daywiseCompleted;
    return daywiseOpen;
}

char const* exactLinesOf(icalcomponent* component)
{
    // Other X- properties may come before the wanted one, so the search goes through them in order
    // and the first match with a value wins. The name is compared with its case.
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        char const* const name = icalproperty_get_x_name(property);
        char const* const value = icalproperty_get_x(property);
        if (name && value && std::string_view {name} == "X-DAYWISE-LINES")
            return value;
    }
    return "";
}

bool hasProperty(icalcomponent* component, icalproperty_kind kind)
{
    return icalcomponent_get_first_property(component, kind) != nullptr;
}

// Keeps null out of the struct, so the callback can read each text without a test.
char const* textOrEmpty(char const* text)
{
    return text ? text : "";
}

void takeComponent(icalcomponent* component, DaywiseTakeItem take, void* context)
{
    // The braces zero every field, which gives an item without an RRULE the frequency
    // daywiseNoRule.
    DaywiseCalendarItem item {};
    // Has to precede readStart, which looks at isTask to decide whether to measure the length.
    item.isTask = icalcomponent_isa(component) == ICAL_VTODO_COMPONENT;
    readStart(component, item);
    item.status = statusOf(component);
    item.ruleCount = icalcomponent_count_properties(component, ICAL_RRULE_PROPERTY);
    if (icalproperty* const rule = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY))
        readRule(icalproperty_get_rrule(rule), item);
    item.exceptions = hasProperty(component, ICAL_EXDATE_PROPERTY) || hasProperty(component, ICAL_RDATE_PROPERTY)
        || hasProperty(component, ICAL_EXRULE_PROPERTY);
    item.changesInstance = hasProperty(component, ICAL_RECURRENCEID_PROPERTY);
    item.uid = textOrEmpty(icalcomponent_get_uid(component));
    item.summary = textOrEmpty(icalcomponent_get_summary(component));
    item.description = textOrEmpty(icalcomponent_get_description(component));
    item.exactLines = exactLinesOf(component);
    take(context, &item);
}

}

extern "C" int daywiseReadComponent(char* const* lines, std::size_t count, DaywiseTakeItem take, void* context,
    char* failure, std::size_t failureSize)
{
    // Makes libical report malformed input through its results instead of aborting the whole
    // process.
    icalerror_set_errors_are_fatal(0);
    icalparser* const parser = icalparser_new();
    icalcomponent* component = nullptr;
    // Stops at the first complete component, so lines after its END are not read. If the lines run
    // out first, or count is 0, component stays null and the call fails below.
    for (std::size_t i = 0; i < count && !component; ++i)
        component = icalparser_add_line(parser, lines[i]);
    // The finished component no longer belongs to the parser, so it survives this and is freed
    // separately on both paths below.
    icalparser_free(parser);
    icalcomponent_kind const kind = component ? icalcomponent_isa(component) : ICAL_NO_COMPONENT;
    if (kind == ICAL_NO_COMPONENT || kind == ICAL_XLICINVALID_COMPONENT) {
        std::snprintf(failure, failureSize, "not iCalendar");
        if (component)
            icalcomponent_free(component);
        return 0;
    }
    // Another kind, such as a VTIMEZONE, also answers 1 but without a call to take, so 1 alone
    // does not mean that an item was delivered.
    if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT)
        takeComponent(component, take, context);
    icalcomponent_free(component);
    return 1;
}
