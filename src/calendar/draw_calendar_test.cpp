/*
 * Draws strips onto a Screen in memory and reads back texts, attributes and the recorded state.
 * One strip is checked in detail against known rows, smaller tests cover the colour order, the
 * lowering of the shown day and the century rule, and the last one compares whole strips with
 * std::chrono. The helpers turn a week row and a weekday into screen positions, so they depend on
 * the strip starting at row 4, column 5, with cells four columns wide and two rows apart.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "calendar/draw_calendar.h"
#include "calendar/month_facts.h"

using calendar::CalendarState;
using console::Screen;
namespace chrono = std::chrono;

namespace {

colours::ColorSlots const colors {};

// The default today lies far from the 1995 strips, so today's colour cannot interfere in tests
// that leave it out.
CalendarState shownDate(int year, int month, int day, int todayYear = 2026, int todayMonth = 12, int todayDay = 22)
{
    CalendarState state;
    state.shownYear = year;
    state.shownMonth = month;
    state.shownDay = day;
    state.todayYear = todayYear;
    state.todayMonth = todayMonth;
    state.todayDay = todayDay;
    return state;
}

// The day number in the strip cell of week row 0 ... 19 and weekday 0 ... 6.
int cellDay(Screen const& screen, int weekRow, int weekday)
{
    // The text is indexed from 0 and the screen from column 1, so this index is the cell's second
    // column, where the two places for digits begin. For a one-digit day the first is a blank,
    // which stoi skips.
    std::string const digits = screen.rowText(4 + 2 * weekRow).substr(4 * weekday + 5, 2);
    return std::stoi(digits);
}

int cellAttribute(Screen const& screen, int weekRow, int weekday)
{
    // The column of the day's last digit, which one-digit and two-digit days share.
    return screen.cell({4 + 2 * weekRow, 4 * weekday + 7}).attribute;
}

}

TEST(DrawCalendar, FifteenthOfJanuary1995CellByCell)
{
    Screen screen;
    CalendarState state = shownDate(1995, 1, 15);
    calendar::drawCalendar(screen, state, colors);
    // November 1994 starts on a Tuesday, so its first day in the strip is 22 - 2 = 20.
    EXPECT_EQ(screen.rowText(4).substr(0, 34), "     20  21  22  23  24  25  26   ");
    EXPECT_EQ(screen.rowText(6).substr(0, 34), "     27  28  29  30   1   2   3  D");
    EXPECT_EQ(screen.rowText(8).substr(32, 2), " e");
    EXPECT_EQ(screen.rowText(10).substr(32, 2), " c");
    EXPECT_EQ(screen.rowText(16).substr(0, 34), "      1   2   3   4   5   6   7  J");
    EXPECT_EQ(screen.rowText(40).substr(28, 4), "  1 ");
    EXPECT_EQ(screen.rowText(42).substr(0, 34), "      2   3   4   5   6   7   8   ");
    EXPECT_EQ(screen.rowText(5), std::string(80, ' ')) << "rows between weeks stay blank";

    // November and January in slot 4, December in slot 3, April's days in slot 3.
    EXPECT_EQ(cellAttribute(screen, 0, 0), colors.text());
    EXPECT_EQ(cellAttribute(screen, 1, 4), colors.alternateText());
    EXPECT_EQ(screen.cell({6, 34}).attribute, colors.alternateText());
    EXPECT_EQ(cellAttribute(screen, 6, 0), colors.text());
    EXPECT_EQ(cellAttribute(screen, 19, 0), colors.alternateText());
    EXPECT_EQ(cellAttribute(screen, 8, 0), 15) << "the shown day";

    // The 15th is the Sunday of week row 8, hence 4 + 2 * 8 = 20. The column is still 5 although
    // the day has two digits, because lowering it is left to redrawStrip.
    EXPECT_EQ(state.markedRow, 20);
    EXPECT_EQ(state.markedColumn, 5);
    EXPECT_EQ(state.markedStartColumn, 5);
    EXPECT_EQ(state.markedDay, 15);
    EXPECT_EQ(state.shownMonthLength, 31);
    EXPECT_EQ(state.previousMonthLength, 31);
    EXPECT_EQ(state.shownMonthName, "January");
}

TEST(DrawCalendar, TodayWinsOverTheShownDayAndTrailingDaysAreNeverMarked)
{
    Screen screen;
    CalendarState state = shownDate(1995, 1, 15, 1995, 1, 15);
    calendar::drawCalendar(screen, state, colors);
    EXPECT_EQ(cellAttribute(screen, 8, 0), colors.today());
    EXPECT_EQ(state.todayWeekday, 0);

    // 25 December 1994 is the Sunday of week row 5, drawn as part of the strip's second month.
    CalendarState neighbour = shownDate(1995, 1, 15, 1994, 12, 25);
    calendar::drawCalendar(screen, neighbour, colors);
    EXPECT_EQ(cellAttribute(screen, 5, 0), colors.today()) << "today in a neighbouring month";

    // 5 April falls among the cells that fill up the last rows, which are not compared with today.
    CalendarState trailing = shownDate(1995, 1, 15, 1995, 4, 5);
    calendar::drawCalendar(screen, trailing, colors);
    EXPECT_EQ(cellAttribute(screen, 19, 3), colors.alternateText());
}

TEST(DrawCalendar, ShownDayIsLoweredToTheMonthsLength)
{
    struct Case {
        int year, month, day, lowered;
    };
    // The February cases take both sides of the century rule: 29 days in 1996 and 2000, 28 in
    // 1995, 1900 and 2100.
    for (Case c : {Case {1995, 4, 31, 30}, Case {1995, 2, 30, 28}, Case {1996, 2, 31, 29}, Case {1900, 2, 29, 28},
             Case {2000, 2, 30, 29}, Case {2100, 2, 29, 28}}) {
        Screen screen;
        CalendarState state = shownDate(c.year, c.month, c.day);
        calendar::drawCalendar(screen, state, colors);
        EXPECT_EQ(state.shownDay, c.lowered) << c.year << "-" << c.month;
        EXPECT_EQ(state.markedDay, c.lowered);
    }
}

TEST(DrawCalendar, CenturyYearsFollowTheGregorianRule)
{
    struct Case {
        int year, month, day, weekday;
    };
    // Dates before 1970 have negative day counts: 1 January 1900 is day -25567, and (-25567 + 4) %
    // 7 = -6 becomes 1, a Monday. Year -1 also needs its 400-year era rounded down.
    for (Case c : {Case {1900, 1, 1, 1}, Case {1900, 3, 1, 4}, Case {2100, 3, 1, 1}, Case {2000, 2, 29, 2},
             Case {1600, 1, 1, 6}, Case {1, 1, 1, 1}, Case {0, 3, 1, 3}, Case {-1, 1, 1, 5}, Case {9999, 12, 31, 5}})
        EXPECT_EQ(calendar::weekdayOf(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month;
    EXPECT_EQ(calendar::monthFacts(1927, 1).firstWeekday, 6);
    EXPECT_EQ(calendar::monthFacts(2100, 2).length, 28);
    EXPECT_EQ(calendar::monthFacts(2400, 2).length, 29);
}

// Every strip from 1801 to 2299 against the standard library's calendar: the
// 140 cells hold consecutive dates from the Sunday between the 16th and the
// 22nd of the month two before the shown one, and the shown day is where the
// highlight is recorded.
TEST(DrawCalendar, EveryStripMatchesTheGregorianCalendar)
{
    for (int year = 1801; year <= 2299; ++year) {
        for (int month = 1; month <= 12; ++month) {
            Screen screen;
            // Every month has a 20th, so the shown day is not lowered and the highlight can be
            // compared with that date.
            CalendarState state = shownDate(year, month, 20);
            calendar::drawCalendar(screen, state, colors);

            chrono::year_month const first = chrono::year {year} / month - chrono::months {2};
            chrono::sys_days sixteenth {first / 16};
            // A difference of chrono weekdays runs from 0 to 6, so this moves forward to a Sunday
            // or stays on one: 16 November 1994 is a Wednesday, and four days on is the 20th.
            chrono::sys_days day = sixteenth + (chrono::Sunday - chrono::weekday {sixteenth});
            for (int weekRow = 0; weekRow < 20; ++weekRow) {
                for (int weekday = 0; weekday < 7; ++weekday, day += chrono::days {1}) {
                    unsigned const expected = static_cast<unsigned>(chrono::year_month_day {day}.day());
                    // Ends the test at the first wrong cell, as one shifted day would put the
                    // cells after it out of step too.
                    ASSERT_EQ(cellDay(screen, weekRow, weekday), static_cast<int>(expected))
                        << year << "-" << month << " row " << weekRow << " weekday " << weekday;
                }
            }
            chrono::year_month_day const shown {chrono::year {year} / month / 20};
            // Start columns 5, 9 ... 29 give weekdays 0 ... 6: (29 - 1) / 4 - 1 = 6.
            EXPECT_EQ((state.markedStartColumn - 1) / 4 - 1,
                static_cast<int>(chrono::weekday {chrono::sys_days {shown}}.c_encoding()));
            chrono::year_month_day_last const last {chrono::year {year} / month / chrono::last};
            EXPECT_EQ(state.shownMonthLength, static_cast<int>(static_cast<unsigned>(last.day())));
        }
    }
}
