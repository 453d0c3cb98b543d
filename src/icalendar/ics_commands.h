#pragma once
#include <chrono>

#include "agenda/printout.h"
#include "agenda/text_spelling.h"
#include "console/clock.h"
#include "console/files.h"
#include "icalendar/ics_import.h"

namespace icalendar {

// --ics: every appointment as iCalendar, stamped with now. Appointments that
// fall on no date are counted on errors; the status is as for runAgenda.
int runCalendarExport(console::Files& files, std::chrono::system_clock::time_point now, agenda::Streams streams);

// --import: the appointments of an iCalendar text that the appointment file
// can hold are added to it (see gatherCalendar and importGathered); each item
// that is not is listed on errors, its text as spelling writes it, and a line
// of counts ends the output. The status is 0, or 1 when the input cannot be
// read as iCalendar or the file not written.
int runImport(console::Files& files, console::Clock& clock, CalendarInput const& input,
    agenda::TextSpelling const& spelling, agenda::Streams streams);

}
