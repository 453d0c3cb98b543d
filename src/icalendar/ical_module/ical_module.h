#pragma once
// The iCalendar module's entry point. It speaks plain C types only, and no
// exception crosses it, so the module and the program need not share one
// C++ runtime. The module reads the text with libical, which the program
// itself does not link: only an import maps it.
#include <cstddef>

extern "C" {

enum DaywiseFrequency { daywiseNoRule, daywiseDaily, daywiseWeekly, daywiseYearly, daywiseOtherFrequency };

enum DaywiseStatus { daywiseOpen, daywiseCompleted, daywiseCancelled };

// One VEVENT or VTODO, unescaped.
struct DaywiseCalendarItem {
    // 1 for a VTODO, 0 for a VEVENT.
    int isTask;
    // 1 when there is a DTSTART, whether it could be read or not.
    int hasStart;
    // The date of DTSTART as written, 0 0 0 when it could not be read.
    int startYear;
    int startMonth;
    int startDay;
    // The time of day of DTSTART as written, hour -1 for a date without a
    // time. Nothing is checked: "T999900" gives hour 99.
    int startHour;
    int startMinute;
    int startSecond;
    // DTEND, or DTSTART with DURATION, lies more than a day after DTSTART.
    int longerThanADay;
    // STATUS; daywiseCompleted too for an item with a COMPLETED date.
    enum DaywiseStatus status;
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
    // EXDATE, RDATE or EXRULE.
    int exceptions;
    // A RECURRENCE-ID: the item changes one instance of the series of its UID.
    int changesInstance;
    // UTF-8, "" when missing; valid during the call to take only.
    char const* uid;
    char const* summary;
    char const* description;
    // X-DAYWISE-LINES, the exact lines daywise's export writes beside them.
    char const* exactLines;
};

typedef void (*DaywiseTakeItem)(void* context, struct DaywiseCalendarItem const* item);

// Reads one component, given as its count unfolded content lines from its
// BEGIN to its END, and hands it to take when it is a VEVENT or a VTODO.
// Answers 1, or 0 with the reason in failure when libical makes no
// component of the lines.
int daywiseReadComponent(char* const* lines, std::size_t count, DaywiseTakeItem take, void* context, char* failure,
    std::size_t failureSize);
}
