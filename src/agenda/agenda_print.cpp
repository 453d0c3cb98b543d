#include "agenda/agenda_print.h"

#include <cstdio>
#include <string>

#include "appointments/appointment_file.h"
#include "appointments/listed_lines.h"
#include "calendar/month_tables.h"

namespace agenda {

namespace {

// Writes lines, printing a run of empty ones as a single blank line. The
// lines are gathered and handed on in large pieces, and at the end of each
// day, so that a day read to its end is printed before the next is read.
class AgendaLines {
public:
    AgendaLines(TextSpelling const& spelling, console::TextOutput& out) : spelling_ {spelling}, out_ {out}
    {
        held_.reserve(pieceSize + 4096);
    }

    void line(std::string_view text)
    {
        if (text.empty() && endsBlank_)
            return;
        spelling_.append(held_, text);
        held_ += '\n';
        endsBlank_ = text.empty();
        if (held_.size() >= pieceSize)
            handOn();
    }

    void heading(Day day)
    {
        if (started_)
            line("");
        started_ = true;
        held_ += calendar::weekdayName[static_cast<std::size_t>(weekdayNumber(day))];
        held_ += ", ";
        held_ += calendar::monthName[static_cast<unsigned>(day.month())];
        char dayAndYear[32];
        std::snprintf(dayAndYear, sizeof dayAndYear, " %u, %d\n", static_cast<unsigned>(day.day()),
            static_cast<int>(day.year()));
        held_ += dayAndYear;
        endsBlank_ = false;
    }

    void handOn()
    {
        out_.write(held_);
        held_.clear();
    }

private:
    static constexpr std::size_t pieceSize = 256 * 1024;

    TextSpelling const& spelling_;
    console::TextOutput& out_;
    std::string held_;
    bool started_ = false;
    bool endsBlank_ = false;
};

void printDay(console::Files& files, Day day, Day today, AgendaLines& lines)
{
    auto source = files.readLinesIfPresent(appointments::appointmentFileName);
    lines.heading(day);
    if (!source)
        return;
    appointments::ListedLines listed {*source, {appointmentDate(day), weekdayNumber(day), appointmentDate(today)}};
    while (auto line = listed.next())
        lines.line(*line);
}

}

void printAgenda(console::Files& files, AgendaDays const& days, TextSpelling const& spelling, console::TextOutput& out)
{
    AgendaLines lines {spelling, out};
    Day day = days.first;
    for (int shown = 0; shown < days.count; ++shown, day = nextDay(day)) {
        printDay(files, day, days.today, lines);
        lines.handOn();
    }
}

}
