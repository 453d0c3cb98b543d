#include "agenda/agenda_print.h"

#include <string>

#include "appointments/appointment_file.h"
#include "appointments/listed_lines.h"

namespace agenda {

namespace {

// Writes lines, printing a run of empty ones as a single blank line.
class AgendaLines {
public:
    AgendaLines(TextSpelling const& spelling, console::TextOutput& out) : spelling_ {spelling}, out_ {out} { }

    void line(std::string_view text)
    {
        if (text.empty() && endsBlank_)
            return;
        out_.write(spelling_.spelled(text, spelled_));
        out_.write("\n");
        endsBlank_ = text.empty();
    }

    void heading(Day day)
    {
        if (started_)
            line("");
        started_ = true;
        out_.write(dayText(day) + "\n");
        endsBlank_ = false;
    }

private:
    TextSpelling const& spelling_;
    console::TextOutput& out_;
    std::string spelled_;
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
    for (int shown = 0; shown < days.count; ++shown, day = nextDay(day))
        printDay(files, day, days.today, lines);
}

}
