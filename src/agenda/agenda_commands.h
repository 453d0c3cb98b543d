#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "agenda/ics_import.h"
#include "agenda/text_spelling.h"
#include "console/clock.h"
#include "console/files.h"
#include "console/text_output.h"

namespace agenda {

// The printouts write to out and say what went wrong in one line on errors.
// They read the appointment file of files and never create or change a file.
struct Streams {
    console::TextOutput& out;
    console::TextOutput& errors;
};

// --agenda: the appointments of days days from dateText ("mm-dd-yyyy"), or
// from today when it is missing, their text as spelling writes it. Answers the
// exit status: 0 (also for a missing appointment file, which holds none), 1
// when the file cannot be read or the output not written, 2 for a date that
// does not exist.
int runAgenda(console::Files& files, console::Clock& clock, std::optional<std::string> const& dateText, int days,
    TextSpelling const& spelling, Streams streams);

// --search: the appointments whose text holds text, given in UTF-8, without
// regard to case (see printSearch), their text as spelling writes it.
// Answers 0 when one was printed and 1 when none was, as grep does; 2 when
// the file cannot be read or the output not written.
int runSearch(console::Files& files, console::Clock& clock, std::string_view text, TextSpelling const& spelling,
    Streams streams);

// --ics: every appointment as iCalendar, stamped with now. Appointments that
// fall on no date are counted on errors; the status is as for runAgenda.
int runCalendarExport(console::Files& files, std::chrono::system_clock::time_point now, Streams streams);

// --import: the appointments of an iCalendar text that the appointment file
// can hold are added to it (see gatherCalendar and importGathered); each item
// that is not is listed on errors, its text as spelling writes it, and a line
// of counts ends the output. The status is 0, or 1 when the input cannot be
// read as iCalendar or the file not written.
int runImport(console::Files& files, console::Clock& clock, CalendarInput const& input, TextSpelling const& spelling,
    Streams streams);

}
