#include "agenda/agenda_print.h"

#include <cstdio>
#include <functional>
#include <string>

#include "appointments/appointment_file.h"
#include "calendar/month_tables.h"

namespace agenda {

namespace {

// Writes lines, printing a run of empty ones as a single blank line. Lines
// gather in a buffer that goes out in large pieces.
class AgendaLines {
public:
    explicit AgendaLines(std::ostream& out) : out_ {out} { buffer_.reserve(pieceSize + 4096); }
    AgendaLines(AgendaLines const&) = delete;
    AgendaLines& operator=(AgendaLines const&) = delete;
    ~AgendaLines() { flush(); }

    void line(std::string_view text)
    {
        if (text.empty() && endsBlank_)
            return;
        buffer_ += text;
        buffer_ += '\n';
        endsBlank_ = text.empty();
        if (buffer_.size() >= pieceSize)
            flush();
    }

    void heading(Day day)
    {
        if (started_)
            line("");
        started_ = true;
        buffer_ += calendar::weekdayName[static_cast<std::size_t>(weekdayNumber(day))];
        buffer_ += ", ";
        buffer_ += calendar::monthName[static_cast<unsigned>(day.month())];
        char dayAndYear[32];
        std::snprintf(dayAndYear, sizeof dayAndYear, " %u, %d\n", static_cast<unsigned>(day.day()),
            static_cast<int>(day.year()));
        buffer_ += dayAndYear;
        endsBlank_ = false;
    }

    void flush()
    {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

private:
    static constexpr std::size_t pieceSize = 64 * 1024;

    std::ostream& out_;
    std::string buffer_;
    bool started_ = false;
    bool endsBlank_ = false;
};

void printDay(console::Files& files, Day day, Day today, AgendaLines& lines)
{
    auto source = files.readLines(appointments::appointmentFileName);
    lines.heading(day);
    appointments::ListingDay const listed {appointmentDate(day), weekdayNumber(day), appointmentDate(today)};
    std::function<bool(std::string_view)> const fallsOnDay = [&listed](std::string_view header) {
        return listed.fallsOn(header);
    };
    bool listing = false;
    // Between appointments that are not printed only header lines matter.
    while (auto line = listing ? source->nextLine() : source->nextLineStartingWith('@', fallsOnDay)) {
        if (appointments::isHeaderLine(*line))
            listing = fallsOnDay(*line);
        else
            lines.line(*line);
    }
}

}

void printAgenda(console::Files& files, AgendaDays const& days, std::ostream& out)
{
    AgendaLines lines {out};
    Day day = days.first;
    for (int shown = 0; shown < days.count; ++shown, day = nextDay(day))
        printDay(files, day, days.today, lines);
}

}
