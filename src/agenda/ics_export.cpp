/*
 * Writes appointments as one iCalendar text. exportCalendar gathers each header with the lines
 * under it and hands them to a CalendarWriter, while exportAppointment hands over a single one
 * under the caller's UID. The writer puts out the calendar's opening lines when constructed and
 * its END in finish, so every appointment must be written between the two. placementOf decides
 * whether an appointment becomes an event, becomes a to-do, or is left out and counted.
 */
#include "agenda/ics_export.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "agenda/ics_lines.h"
#include "agenda/ics_rules.h"
#include "appointments/appointment_file.h"
#include "appointments/erase_rules.h"

namespace agenda {

namespace {

struct Appointment {
    std::string header;
    std::vector<std::string> lines;
};

// A stable fingerprint of an appointment's lines.
std::uint64_t fingerprint(Appointment const& appointment)
{
    appointments::LinesFingerprint hash;
    hash.add(appointment.header);
    for (std::string const& line : appointment.lines)
        hash.add(line);
    return hash.value();
}

// The iCalendar DATE form, zero-padded to eight digits: December 24, 2026 gives 20261224.
std::string dateValue(Day day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
        static_cast<unsigned>(day.day()));
    return text;
}

// Stays empty when the appointment has no text, and writeTextLine then drops the property.
std::string summaryOf(Appointment const& appointment)
{
    std::string summary;
    for (std::string const& line : appointment.lines)
        if (!line.empty()) {
            appendText(summary, line);
            break;
        }
    return summary;
}

std::string descriptionOf(Appointment const& appointment)
{
    // Cuts the empty lines at the end but keeps those between texts: the lines "a", "", "b", ""
    // give a and b with two line breaks between them.
    std::size_t end = appointment.lines.size();
    while (end > 0 && appointment.lines[end - 1].empty())
        --end;
    std::string description;
    for (std::size_t i = 0; i < end; ++i) {
        // A backslash and an n are how iCalendar writes a line break inside a text value, so they
        // are added directly and not through appendText.
        if (i > 0)
            description += "\\n";
        appendText(description, appointment.lines[i]);
    }
    return description;
}

// Keeps a view of the stamp and a reference to the output, so both must outlive it. One writer
// makes one calendar.
class CalendarWriter {
public:
    CalendarWriter(std::string_view stamp, console::TextOutput& out) : stamp_ {stamp}, out_ {out}
    {
        writeContentLine(out_, "BEGIN", "VCALENDAR");
        writeContentLine(out_, "VERSION", "2.0");
        writeContentLine(out_, "PRODID", "-//daywise//Appointments//EN");
        writeContentLine(out_, "CALSCALE", "GREGORIAN");
    }

    // The UID is made, and its copy counted, even for an appointment then left out. Identical ones
    // share a header and so the same placement, which keeps the numbering of written ones without
    // gaps.
    void write(Appointment const& appointment) { writeUnder(appointment, uidOf(appointment)); }

    void writeUnder(Appointment const& appointment, std::string_view uid)
    {
        std::variant<Placement, NoPlacement> const placed = placementOf(appointment.header);
        // Returns before BEGIN, so a left-out appointment leaves no half-written component.
        if (NoPlacement const* const reason = std::get_if<NoPlacement>(&placed)) {
            ++(*reason == NoPlacement::UnknownKind ? leftOut_.unknownKind : leftOut_.noSuchDay);
            return;
        }
        Placement const* const placement = &std::get<Placement>(placed);
        bool const event = placement->component == Placement::Component::Event;
        char const* const component = event ? "VEVENT" : "VTODO";
        writeContentLine(out_, "BEGIN", component);
        writeContentLine(out_, "UID", uid);
        writeContentLine(out_, "DTSTAMP", stamp_);
        if (event) {
            // DTEND is the first day after the event: 20261224 ends at 20261225. An event's
            // placement must hold a start, which is read here unchecked.
            writeContentLine(out_, "DTSTART;VALUE=DATE", dateValue(*placement->start));
            writeContentLine(out_, "DTEND;VALUE=DATE", dateValue(nextDay(*placement->start)));
            writeContentLine(out_, "RRULE", placement->rule);
        } else {
            writeContentLine(out_, "STATUS", "NEEDS-ACTION");
        }
        writeTextLine("SUMMARY", summaryOf(appointment));
        writeTextLine("DESCRIPTION", descriptionOf(appointment));
        writeContentLine(out_, "END", component);
    }

    LeftOut finish()
    {
        writeContentLine(out_, "END", "VCALENDAR");
        return leftOut_;
    }

private:
    // An empty text is left out rather than written empty.
    void writeTextLine(std::string_view name, std::string const& value)
    {
        if (!value.empty())
            writeContentLine(out_, name, value);
    }

    // The first of several identical appointments gets the plain 16-digit hash, the third the hash
    // with "-3", each before "@daywise". The counts live in the writer, so they begin anew with
    // each calendar.
    std::string uidOf(Appointment const& appointment)
    {
        std::uint64_t const hash = fingerprint(appointment);
        int const copy = ++copies_[hash];
        char text[48];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
        std::string uid = text;
        if (copy > 1) {
            uid += '-';
            uid += std::to_string(copy);
        }
        uid += "@daywise";
        return uid;
    }

    std::string_view stamp_;
    console::TextOutput& out_;
    std::unordered_map<std::uint64_t, int> copies_;
    LeftOut leftOut_;
};

}

LeftOut exportCalendar(console::Files& files, std::string_view stamp, console::TextOutput& out)
{
    // Comes before the writer, whose constructor already writes: if this throws, nothing has been
    // put out.
    auto source = files.readLines(appointments::appointmentFileName);
    CalendarWriter writer {stamp, out};
    std::optional<Appointment> appointment;
    while (auto line = source->nextLine()) {
        // A header ends the appointment before it. Lines ahead of the first header belong to none
        // and are dropped.
        if (appointments::isHeaderLine(*line)) {
            if (appointment)
                writer.write(*appointment);
            appointment = Appointment {std::string {*line}, {}};
        } else if (appointment) {
            appointment->lines.emplace_back(*line);
        }
    }
    // The last appointment has no header after it to trigger its writing.
    if (appointment)
        writer.write(*appointment);
    return writer.finish();
}

LeftOut exportAppointment(std::string_view header, std::vector<std::string> const& lines, std::string_view uid,
    std::string_view stamp, console::TextOutput& out)
{
    CalendarWriter writer {stamp, out};
    writer.writeUnder(Appointment {std::string {header}, lines}, uid);
    return writer.finish();
}

}
