#pragma once
// The iCalendar module's entry point. It speaks plain C types only, and no
// exception crosses it, so the module and the program need not share one
// C++ runtime. The module reads the text with libical, which the program
// itself does not link: only an import maps it.
#include <cstddef>

extern "C" {

enum DaywiseFrequency { daywiseNoRule, daywiseDaily, daywiseWeekly, daywiseYearly, daywiseOtherFrequency };

// One VEVENT or VTODO, unfolded and unescaped.
struct DaywiseCalendarItem {
    // 1 for a VTODO, 0 for a VEVENT.
    int isTask;
    // The date of DTSTART as written, 0 0 0 when there is none.
    int startYear;
    int startMonth;
    int startDay;
    // The time of day of DTSTART in minutes from midnight, as written; -1 for
    // a date without a time, or no DTSTART.
    int startMinute;
    // A VTODO that is COMPLETED or CANCELLED.
    int closed;
    // How many RRULE properties it has; the fields below tell the first.
    int ruleCount;
    enum DaywiseFrequency frequency;
    int interval;
    // COUNT or UNTIL.
    int bounded;
    // The BYDAY days without a position, bit w for weekday w (0 = Sunday).
    unsigned byWeekdays;
    // The one BYMONTH and BYMONTHDAY value; 0 when there is none.
    int byMonth;
    int byMonthDay;
    // Anything else in the rule: a BYDAY with a position (1MO), several
    // BYMONTH or BYMONTHDAY values, any other BY part, RSCALE.
    int otherParts;
    // EXDATE or RDATE.
    int exceptions;
    // UTF-8, "" when missing; valid during the call to take only.
    char const* summary;
    char const* description;
};

typedef void (*DaywiseTakeItem)(void* context, struct DaywiseCalendarItem const* item);

// Reads an iCalendar text of size bytes and hands each VEVENT and VTODO to
// take, in file order. Answers 1, or 0 with the reason in failure when the
// text is no iCalendar.
int daywiseReadCalendar(char const* text, std::size_t size, DaywiseTakeItem take, void* context, char* failure,
    std::size_t failureSize);
}
