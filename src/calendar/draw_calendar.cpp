/*
 * Paints five consecutive months as one unbroken run of four-column day cells and fills the rest
 * of the twenty week rows with days of a sixth. The running position carries weekday, week row and
 * cell count from one month to the next, so the months must be drawn in order from the top. On the
 * way the state receives the month lengths, the shown month's name and the place of the
 * highlighted cell, on which later moves of the highlight build.
 */
#include "calendar/draw_calendar.h"

#include <array>

#include "calendar/month_facts.h"
#include "calendar/month_tables.h"

namespace calendar {

using console::LineEnd;
using console::Screen;

namespace {

constexpr int shownDayAttribute = 15;
constexpr int stripCells = 140;
// Counted from 1: nineteen full rows hold 19 * 7 = 133 cells, so the twentieth starts with cell
// 134.
constexpr int lastRowFirstCell = 134;

struct YearMonth {
    int year;
    int month;
};

// The five months of the strip; the third is the shown month.
std::array<YearMonth, 5> stripMonths(int year, int month)
{
    std::array<YearMonth, 5> months {};
    for (int p = 0; p < 5; ++p) {
        // Months counted from 0 = January of the given year. For January 1995 the first offset is
        // -2, the year shift -1 and the month -2 + 12 + 1 = 11, November 1994.
        int const offset = month - 3 + p;
        int const yearShift = floorDivide(offset, 12);
        months[p] = {year + yearShift, offset - 12 * yearShift + 1};
    }
    return months;
}

// Running position of the drawing across the five months.
struct Drawing {
    Screen& screen;
    CalendarState& state;
    colours::ColorSlots const& colors;
    int monthColor;
    int cellWeekday = 0;
    int weekRow = 0;
    int cellCount = 0;
};

void printDay(Screen& screen, int day)
{
    // The extra blank makes a one-digit day as wide as a two-digit one.
    if (day < 10)
        screen.printText(" ", LineEnd::No);
    screen.printNumber(static_cast<float>(day), LineEnd::No);
}

// After a Saturday cell: the row's end (a month letter for the first three
// Saturdays of months 2 ... 5), then column 5 of the next week row.
void endWeekRow(Drawing& drawing, int position, int letterIndex, std::string_view name)
{
    Screen& screen = drawing.screen;
    drawing.cellWeekday = 0;
    ++drawing.weekRow;
    if (letterIndex < 4 && position != 1) {
        screen.printText(" ", LineEnd::No);
        screen.printText(name.substr(letterIndex - 1, 1), LineEnd::Yes);
    } else {
        screen.printText("  ", LineEnd::Yes);
    }
    screen.printText("", LineEnd::Yes);
    screen.printText("    ", LineEnd::No);
}

void drawMonth(Drawing& drawing, int position, YearMonth shown)
{
    Screen& screen = drawing.screen;
    CalendarState& state = drawing.state;
    MonthFacts const facts = monthFacts(shown.year, shown.month);
    screen.printTab(position == 1 ? 5 : 4 * facts.firstWeekday + 5);
    screen.setColor(drawing.monthColor);
    int letterIndex = 1;
    if (position == 2)
        state.previousMonthLength = facts.length;
    // The day is lowered before the loop; a 31 left in a 30-day month would match no cell and
    // record no highlight.
    if (position == 3) {
        state.shownMonthLength = facts.length;
        state.shownMonthName = monthName[shown.month];
        if (state.shownDay > facts.length)
            state.shownDay = facts.length;
    }
    for (int day = 1; day <= facts.length; ++day) {
        // Makes the strip open on a Sunday: with the 1st on a Tuesday (2), the first day drawn is
        // 22 - 2 = 20.
        if (position == 1 && day < 22 - facts.firstWeekday)
            continue;
        if (position == 3 && day == state.shownDay) {
            screen.setColor(shownDayAttribute);
            state.markedStartColumn = screen.cursorColumn();
            state.markedRow = 4 + 2 * drawing.weekRow;
            state.markedColumn = 5 + 4 * drawing.cellWeekday;
            state.markedDay = state.shownDay;
        }
        // Comes after the shown day's attribute, so today's colour wins when both fall on one
        // cell.
        if (shown.year == state.todayYear && shown.month == state.todayMonth && day == state.todayDay) {
            screen.setColor(drawing.colors.today());
            state.todayWeekday = drawing.cellWeekday;
        }
        printDay(screen, day);
        ++drawing.cellCount;
        screen.setColor(drawing.monthColor);
        // A Friday cell leaves the cursor at column 29, a Saturday cell at 33.
        if (screen.cursorColumn() <= 32)
            ++drawing.cellWeekday;
        else
            endWeekRow(drawing, position, letterIndex++, monthName[shown.month]);
    }
    drawing.monthColor
        = drawing.monthColor == drawing.colors.text() ? drawing.colors.alternateText() : drawing.colors.text();
}

// Days 1, 2, ... of the month after the strip fill its last cells; they are
// never highlighted.
void drawTrailingDays(Drawing& drawing)
{
    Screen& screen = drawing.screen;
    screen.setColor(drawing.colors.alternateText());
    for (int k = 1; k <= stripCells - drawing.cellCount; ++k) {
        // These cells do not go through endWeekRow, so the step to the last row is made here. For
        // January 1995 the months fill 132 cells: the 1st ends row 40 and the 2nd, cell 134, opens
        // row 42.
        if (drawing.cellCount + k == lastRowFirstCell)
            screen.locate({42, 5});
        printDay(screen, k);
    }
}

}

void drawCalendar(Screen& screen, CalendarState& state, colours::ColorSlots const& colors)
{
    Drawing drawing {screen, state, colors, colors.text()};
    screen.locate({4, 1});
    auto const months = stripMonths(state.shownYear, state.shownMonth);
    for (int position = 1; position <= 5; ++position)
        drawMonth(drawing, position, months[position - 1]);
    drawTrailingDays(drawing);
}

}
