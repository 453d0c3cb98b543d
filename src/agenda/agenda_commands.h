#pragma once
#include <optional>
#include <string>

#include "agenda/printout.h"
#include "agenda/text_spelling.h"
#include "console/clock.h"
#include "console/files.h"
#include "console/text_output.h"

namespace agenda {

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

}
