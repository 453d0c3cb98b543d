#pragma once
#include "agenda/agenda_dates.h"
#include "agenda/text_spelling.h"
#include "console/files.h"
#include "console/text_output.h"

namespace agenda {

struct AgendaDays {
    Day first;
    // How many days from first, 1 ... 366.
    int count;
    // To-do items fall on this date only.
    Day today;
};

// Prints each day as a heading line ("Tuesday, December 22, 2026") followed
// by the text lines of the appointments that fall on it, in file order, each
// character as spelling writes it; a run of empty lines prints as one blank
// line, and one blank line stands before every heading but the first. Lines
// end in LF. The appointment file is read once for each day, so memory stays
// the same however large it is. A missing file holds no appointments, as an
// empty one; a file that cannot be read throws FatalError before that day
// prints.
void printAgenda(console::Files& files, AgendaDays const& days, TextSpelling const& spelling, console::TextOutput& out);

}
