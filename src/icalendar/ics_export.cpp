/*
 * Writes stored appointments as an iCalendar calendar. A CalendarWriter opens the calendar when
 * constructed, sends each appointment through writeAppointment, counts those that have no date,
 * and closes the calendar in finish. exportCalendar streams the appointment file through it one
 * appointment at a time with UIDs made from their content, while exportAppointment uses it for a
 * single one under a given UID.
 */
#include "icalendar/ics_export.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "appointments/appointment_file.h"
#include "icalendar/ics_lines.h"
#include "icalendar/ics_rules.h"
#include "icalendar/ics_text_form.h"

namespace icalendar {

namespace {

// The iCalendar DATE form, zero-padded and without separators: 5 March 2024 becomes "20240305".
std::string dateValue(agenda::Day day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
        static_cast<unsigned>(day.day()));
    return text;
}

// Keeps a view of the stamp and a reference to the output, so both must outlive it. finish has to
// be called once, after the last appointment, or the calendar is left without its END.
class CalendarWriter {
public:
    CalendarWriter(std::string_view stamp, console::TextOutput& out) : stamp_ {stamp}, out_ {out}
    {
        writeContentLine(out_, "BEGIN", "VCALENDAR");
        writeContentLine(out_, "VERSION", "2.0");
        writeContentLine(out_, "PRODID", "-//daywise//Appointments//EN");
        writeContentLine(out_, "CALSCALE", "GREGORIAN");
    }

    void write(StoredAppointment const& appointment) { writeUnder(appointment, uidOf(appointment)); }

    void writeUnder(StoredAppointment const& appointment, std::string_view uid)
    {
        std::optional<NoPlacement> const reason = writeAppointment(out_, appointment, uid, stamp_);
        // The reason picks which counter goes up; the calendar itself gets no trace of the
        // appointment.
        if (reason)
            ++(*reason == NoPlacement::UnknownKind ? leftOut_.unknownKind : leftOut_.noSuchDay);
    }

    LeftOut finish()
    {
        writeContentLine(out_, "END", "VCALENDAR");
        return leftOut_;
    }

private:
    std::string uidOf(StoredAppointment const& appointment)
    {
        std::uint64_t const hash = appointments::fingerprintOf(appointment);
        // Copies are counted per hash, starting at 1, in the order they are written. Two different
        // appointments that happened to share a hash would thus still get different UIDs.
        int const copy = ++copies_[hash];
        char text[48];
        // Padding to 16 digits keeps the width fixed: a hash of 0xab gives
        // "00000000000000ab@daywise", and its second copy "00000000000000ab-2@daywise".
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

std::optional<NoPlacement> writeAppointment(console::TextOutput& out, StoredAppointment const& appointment,
    std::string_view uid, std::string_view stamp)
{
    // Decided before anything is written, so an appointment without a date leaves no half-open
    // component in the output.
    std::variant<Placement, NoPlacement> const placed = placementOf(appointment.header);
    if (NoPlacement const* const reason = std::get_if<NoPlacement>(&placed))
        return *reason;
    Placement const& placement = std::get<Placement>(placed);
    bool const event = placement.component == Placement::Component::Event;
    char const* const component = event ? "VEVENT" : "VTODO";
    writeContentLine(out, "BEGIN", component);
    writeContentLine(out, "UID", uid);
    writeContentLine(out, "DTSTAMP", stamp);
    if (event) {
        // Relies on placementOf giving a start for every event; the optional is read without a
        // test.
        writeContentLine(out, "DTSTART;VALUE=DATE", dateValue(*placement.start));
        // DTEND is the first day no longer included, so a one-day event names the next day: 31
        // December 2024 ends on 20250101.
        writeContentLine(out, "DTEND;VALUE=DATE", dateValue(agenda::nextDay(*placement.start)));
        writeContentLine(out, "RRULE", placement.rule);
    } else {
        writeContentLine(out, "STATUS", "NEEDS-ACTION");
    }
    PlainText const text = plainTextOf(appointment.lines);
    writeContentLine(out, "SUMMARY", escapedText(text.summary));
    if (!text.description.empty())
        writeContentLine(out, "DESCRIPTION", escapedText(text.description));
    if (needsExactLines(appointment.lines))
        writeContentLine(out, "X-DAYWISE-LINES", exactLinesValue(appointment.lines));
    writeContentLine(out, "END", component);
    return std::nullopt;
}

LeftOut exportCalendar(console::Files& files, std::string_view stamp, console::TextOutput& out)
{
    // Opened before the writer is made, so if this throws, not even the BEGIN of a calendar has
    // been written.
    auto source = files.readLines(appointments::appointmentFileName);
    CalendarWriter writer {stamp, out};
    // Reads from *source as it goes, so source has to stay alive until the loop ends.
    appointments::StoredAppointments stored {*source};
    while (std::optional<StoredAppointment> const appointment = stored.next())
        writer.write(*appointment);
    return writer.finish();
}

LeftOut exportAppointment(StoredAppointment const& appointment, std::string_view uid, std::string_view stamp,
    console::TextOutput& out)
{
    CalendarWriter writer {stamp, out};
    // Goes past uidOf, so the given UID is written as it is, without a copy number.
    writer.writeUnder(appointment, uid);
    return writer.finish();
}

}
