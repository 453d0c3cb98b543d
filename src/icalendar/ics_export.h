#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appointments/stored_appointments.h"
#include "console/files.h"
#include "console/text_output.h"
#include "icalendar/ics_rules.h"

namespace icalendar {

// Appointments that fall on no date, which the export leaves out.
struct LeftOut {
    // A kind code of no kind, or a header too short to hold one.
    int unknownKind = 0;
    // A single day that never occurs, such as 02-30.
    int noSuchDay = 0;
};

using appointments::StoredAppointment;

// Writes one appointment as a VEVENT or a VTODO with CR LF line ends: a
// whole-day VEVENT with a weekly or yearly rule, or a VTODO without a date
// for a to-do item (see Placement). SUMMARY is always written, empty for an
// appointment without text, so every reader finds a title; DESCRIPTION is
// left out when it would be empty (see PlainText). Lines that SUMMARY and
// DESCRIPTION would not bring back as they are go in X-DAYWISE-LINES too
// (see needsExactLines). stamp is DTSTAMP, a UTC date-time
// "yyyymmddThhmmssZ". An appointment that falls on no date is not written:
// the answer says why.
std::optional<NoPlacement> writeAppointment(console::TextOutput& out, StoredAppointment const& appointment,
    std::string_view uid, std::string_view stamp);

// Writes every appointment of the appointment file as one iCalendar VCALENDAR,
// each as writeAppointment writes it. A UID comes
// from the appointment's own lines, so it stays the same from one export to
// the next and when other appointments are added or erased; a repeated
// identical appointment adds "-2", "-3", ... to it.
// Answers how many appointments fall on no date and are left out, by reason.
// A file that cannot be read throws FatalError.
LeftOut exportCalendar(console::Files& files, std::string_view stamp, console::TextOutput& out);

// One appointment as a VCALENDAR of its own, written as exportCalendar writes
// each one but under uid. An appointment that falls on no date leaves the
// calendar empty and is counted.
LeftOut exportAppointment(StoredAppointment const& appointment, std::string_view uid, std::string_view stamp,
    console::TextOutput& out);

}
