#include "agenda/agenda_print.h"

#include <cstdio>
#include <memory>
#include <string>

#include "appointments/appointment_file.h"
#include "appointments/listed_lines.h"

namespace agenda {

namespace {

// Writes lines, printing a run of empty ones as a single blank line. The
// lines are gathered and handed on in pieces of 64 KiB or more, which the
// output writes on without a copy of its own, and at the end of each day, so
// that a day read to its end is printed before the next is read.
class AgendaLines {
public:
    AgendaLines(TextSpelling const& spelling, console::TextOutput& out)
        : spelling_ {spelling},
          out_ {out},
          held_ {std::make_unique_for_overwrite<char[]>(heldSize)}
    {
    }

    // Inline: it is the printout's loop.
    void line(std::string_view text)
    {
        if (text.empty() && endsBlank_)
            return;
        endsBlank_ = text.empty();
        if (end_ + text.size() * TextSpelling::mostBytesPerByte + 1 > heldSize)
            return lineAfterHandingOn(text);
        spell(text);
    }

    void heading(Day day)
    {
        if (started_)
            line("");
        started_ = true;
        // The heading is plain ASCII, which every spelling keeps.
        line(dayText(day));
    }

    void handOn()
    {
        out_.write({held_.get(), end_});
        end_ = 0;
    }

private:
    // Below the size from which the C library maps memory of its own for a
    // block; a line of up to 8 KiB finds room as long as less than 64 KiB is
    // held.
    static constexpr std::size_t heldSize = 96 * 1024;

    // A line that may not fit in what is left of the buffer.
    void lineAfterHandingOn(std::string_view text)
    {
        handOn();
        std::size_t const most = text.size() * TextSpelling::mostBytesPerByte + 1;
        if (most <= heldSize)
            return spell(text);
        std::string spelled;
        spelling_.append(spelled, text);
        out_.write(spelled + "\n");
    }

    // The line and its line end after what is held, which has room for them.
    void spell(std::string_view text)
    {
        char* const end = spelling_.write(held_.get() + end_, text);
        *end = '\n';
        end_ = static_cast<std::size_t>(end + 1 - held_.get());
    }

    TextSpelling const& spelling_;
    console::TextOutput& out_;
    std::unique_ptr<char[]> held_;
    std::size_t end_ = 0;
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
