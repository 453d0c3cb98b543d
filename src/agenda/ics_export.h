#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "console/text_output.h"

namespace agenda {

// Appointments that fall on no date, which the export leaves out.
struct LeftOut {
    // A kind code of no kind, or a header too short to hold one.
    int unknownKind = 0;
    // A single day that never occurs, such as 02-30.
    int noSuchDay = 0;
};

// Writes every appointment of the appointment file as one iCalendar VCALENDAR
// with CR LF line ends: a whole-day VEVENT with a weekly or yearly rule, or a
// VTODO without a date for a to-do item (see Placement). SUMMARY is the first text line that is not empty,
// DESCRIPTION every text line up to the last one that is not. A UID comes
// from the appointment's own lines, so it stays the same from one export to
// the next and when other appointments are added or erased; a repeated
// identical appointment adds "-2", "-3", ... to it. stamp is DTSTAMP, a UTC
// date-time "yyyymmddThhmmssZ". An empty SUMMARY or DESCRIPTION is left out.
// Answers how many appointments fall on no date and are left out, by reason.
// A file that cannot be read throws FatalError.
LeftOut exportCalendar(console::Files& files, std::string_view stamp, console::TextOutput& out);

// One appointment, its header and text lines, as a VCALENDAR of its own,
// written as exportCalendar writes each one but under uid. An appointment
// that falls on no date leaves the calendar empty and is counted.
LeftOut exportAppointment(std::string_view header, std::vector<std::string> const& lines, std::string_view uid,
    std::string_view stamp, console::TextOutput& out);

}
