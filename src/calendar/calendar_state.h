#pragma once
#include <string>

namespace calendar {

// The shown date, today's date and the highlighted cell of the strip. Weekday
// numbers run 0 = Sunday ... 6 = Saturday; months 1 ... 12; days from 1.
struct CalendarState {
    int shownYear = 0;
    int shownMonth = 0;
    int shownDay = 0;
    std::string shownMonthName;
    int shownWeekday = 0;

    int todayYear = 0;
    int todayMonth = 0;
    int todayDay = 0;
    // The clock's year exactly as the clock gives it, four characters.
    std::string todayYearText;
    // Weekday column of today's cell, set whenever the strip draws that cell.
    int todayWeekday = 0;

    // The highlighted cell: locate(markedRow, markedColumn + 1) followed by
    // printNumber(markedDay) rewrites its digits. markedColumn is the cell's
    // first column for days 1 ... 9 and one less for days 10 ... 31.
    int markedDay = 0;
    int markedRow = 0;
    int markedColumn = 0;
    // Column at which the drawing began the highlighted cell; never adjusted.
    int markedStartColumn = 0;

    int shownMonthLength = 0;
    int previousMonthLength = 0;
};

}
