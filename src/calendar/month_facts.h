#pragma once

namespace calendar {

// The Gregorian calendar, the one rule for every date the program shows,
// lists or exports. Years are whole numbers of the proleptic calendar (a leap
// year is divisible by 4, and not by 100 unless by 400), months 1 ... 12, days
// from 1; weekdays 0 = Sunday ... 6 = Saturday.
bool isLeapYear(int year);
int daysInMonth(int year, int month);
int weekdayOf(int year, int month, int day);

// What the strip needs to know of one month.
struct MonthFacts {
    int length;
    // Weekday of the 1st, 0 = Sunday.
    int firstWeekday;
};

MonthFacts monthFacts(int year, int month);

// Floor division and its remainder, also for negative numbers.
inline int floorDivide(int value, int divisor)
{
    int quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

}
