/*
 * Parses an iCalendar text with libical and hands its events and to-dos, one flat C struct at a
 * time, to a callback. daywiseReadCalendar walks the children of the VCALENDAR; for each VEVENT or
 * VTODO takeComponent fills an item through readStart and readRule and passes it on. The item's
 * strings point into libical's tree, which is freed after the walk, so a receiver copies what it
 * wants to keep.
 */
#include "agenda/ical_module/ical_module.h"

#include <cstdio>
#include <string>

#include <libical/ical.h>

namespace {

// libical fills the unused slots of a BY array with this marker, so a marker in the first slot
// means the rule lacks that part.
template<std::size_t size>
bool hasValues(short const (&values)[size])
{
    return values[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

template<std::size_t size>
bool hasSeveralValues(short const (&values)[size])
{
    return hasValues(values) && size > 1 && values[1] != ICAL_RECURRENCE_ARRAY_MAX;
}

// daywiseNoRule is not answered here: it is the zero an item starts with and keeps when it has no
// RRULE.
DaywiseFrequency frequencyOf(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_DAILY_RECURRENCE: return daywiseDaily;
    case ICAL_WEEKLY_RECURRENCE: return daywiseWeekly;
    case ICAL_YEARLY_RECURRENCE: return daywiseYearly;
    default: return daywiseOtherFrequency;
    }
}

void readRule(icalrecurrencetype const& rule, DaywiseCalendarItem& item)
{
    item.frequency = frequencyOf(rule.freq);
    item.interval = rule.interval;
    item.bounded = rule.count > 0 || !icaltime_is_null_time(rule.until);
    for (std::size_t i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // A plain MO has position 0 and sets a bit, 1MO has position 1 and sets otherParts.
        // libical counts Sunday as 1, so MO,FR gives bits 1 and 5, the value 34.
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            item.otherParts = 1;
        else
            item.byWeekdays |= 1u << (icalrecurrencetype_day_day_of_week(rule.by_day[i]) - ICAL_SUNDAY_WEEKDAY);
    }
    // Just the first value is kept; further ones set otherParts below. A BYMONTHDAY counted from
    // the month's end arrives as a negative number.
    item.byMonth = hasValues(rule.by_month) ? rule.by_month[0] : 0;
    item.byMonthDay = hasValues(rule.by_month_day) ? rule.by_month_day[0] : 0;
    if (hasSeveralValues(rule.by_month) || hasSeveralValues(rule.by_month_day) || hasValues(rule.by_second)
        || hasValues(rule.by_minute) || hasValues(rule.by_hour) || hasValues(rule.by_year_day)
        || hasValues(rule.by_week_no) || hasValues(rule.by_set_pos) || (rule.rscale && *rule.rscale))
        item.otherParts = 1;
}

void readStart(icalcomponent* component, DaywiseCalendarItem& item)
{
    // Set before the early returns, because the 0 of a fresh item would mean midnight.
    item.startMinute = -1;
    icalproperty* const property = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
    if (!property)
        return;
    icaltimetype const start = icalproperty_get_dtstart(property);
    if (icaltime_is_null_time(start))
        return;
    item.startYear = start.year;
    item.startMonth = start.month;
    item.startDay = start.day;
    if (!start.is_date)
        item.startMinute = 60 * start.hour + start.minute;
}

void takeComponent(icalcomponent* component, DaywiseTakeItem take, void* context)
{
    // The braces zero every field, so whatever the component lacks reads as none.
    DaywiseCalendarItem item {};
    item.isTask = icalcomponent_isa(component) == ICAL_VTODO_COMPONENT;
    readStart(component, item);
    icalproperty_status const status = icalcomponent_get_status(component);
    // Worked out for events as well as tasks. A COMPLETED property closes an item even without a
    // STATUS.
    item.closed = status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED
        || icalcomponent_get_first_property(component, ICAL_COMPLETED_PROPERTY) != nullptr;
    item.ruleCount = icalcomponent_count_properties(component, ICAL_RRULE_PROPERTY);
    if (icalproperty* const rule = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY))
        readRule(icalproperty_get_rrule(rule), item);
    item.exceptions = icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY) != nullptr
        || icalcomponent_get_first_property(component, ICAL_RDATE_PROPERTY) != nullptr;
    char const* const summary = icalcomponent_get_summary(component);
    char const* const description = icalcomponent_get_description(component);
    item.summary = summary ? summary : "";
    item.description = description ? description : "";
    take(context, &item);
}

bool isItem(icalcomponent* component)
{
    icalcomponent_kind const kind = icalcomponent_isa(component);
    return kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT;
}

}

extern "C" int daywiseReadCalendar(char const* text, std::size_t size, DaywiseTakeItem take, void* context,
    char* failure, std::size_t failureSize)
{
    // With fatal errors on, libical would abort the whole process at an error instead of
    // returning.
    icalerror_set_errors_are_fatal(0);
    // The parser reads up to a NUL.
    std::string const whole(text, size);
    icalcomponent* const root = icalparser_parse_string(whole.c_str());
    // A root of another kind, such as a bare VEVENT, is refused too, and its tree still has to be
    // freed.
    if (!root || icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
        std::snprintf(failure, failureSize, "it holds no iCalendar VCALENDAR");
        if (root)
            icalcomponent_free(root);
        return 0;
    }
    // Visits direct children, so an alarm inside an event is not seen, and isItem passes over time
    // zones.
    for (icalcomponent* component = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); component;
         component = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT))
        if (isItem(component))
            takeComponent(component, take, context);
    icalcomponent_free(root);
    return 1;
}
