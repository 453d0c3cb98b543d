#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "agenda/text_spelling.h"
#include "console/files.h"
#include "console/text_output.h"
#include "icalendar/calendar_item.h"
#include "icalendar/ics_import_rules.h"

namespace icalendar {

// The most bytes an import reads: a larger input is refused whole.
inline constexpr std::size_t largestInput = std::size_t {64} << 20;

// An item of another calendar as the appointment file takes it: its kind
// and its text lines, the closing empty line included.
struct ImportedAppointment {
    ImportedKind kind;
    std::vector<std::string> lines;
};

// The appointment one VEVENT or VTODO becomes, or why it does not: its kind
// (see importedKindOf) and its lines, those of X-DAYWISE-LINES when daywise's
// export wrote them and SUMMARY and DESCRIPTION still say the same (see
// stillPlainTextOf), else those SUMMARY and DESCRIPTION give (see
// importedTextLines).
std::variant<ImportedAppointment, NotImported> importedAppointmentOf(CalendarItem const& item);

// The same appointment as the import adds it: its header, stored on
// todayString ("mm-dd-yyyy"), then its lines, each with CR LF.
std::variant<std::string, NotImported> importedAppointmentText(CalendarItem const& item, std::string_view todayString);

// The calendar to import, read piece by piece: each call fills the start of
// buffer and answers how many bytes it put there, 0 at the end. A failure
// throws FatalError.
using CalendarInput = std::function<std::size_t(std::span<char> buffer)>;

struct ImportCounts {
    int imported = 0;
    // Already in the appointment file with the same kind, day and text.
    int present = 0;
    int notImported = 0;
};

// What the import makes of the whole input: the appointments to add and
// what is not imported, one line of the listing each.
struct GatheredCalendar {
    // Each appointment's key (kind, day, lines) and its lines with CR LF,
    // the header's storing date today's; the UID, DTSTART and SUMMARY of
    // its item, for the listing should its series turn out to be changed.
    struct Candidate {
        std::string key;
        std::string lines;
        std::string uid;
        std::optional<agenda::Day> start;
        std::string summary;
    };
    std::deque<Candidate> candidates;
    std::vector<std::string> notImported;
};

// Reads the calendar component by component (see ComponentSplitter), turns
// each VEVENT and VTODO into an appointment with todayString ("mm-dd-yyyy")
// in its header, and lists each item that is not imported with its date, its
// summary spelled as the agenda spells text, and why; a component that
// cannot be read is listed with its line and what is wrong. An input larger
// than largestInput, one with no iCalendar component and one that cannot be
// read throw FatalError.
GatheredCalendar gatherCalendar(CalendarInput const& input, std::string_view todayString,
    agenda::TextSpelling const& spelling);

// Adds the gathered appointments at the end of the appointment file under its
// lock, all of them or none (see console::Files::appendAfterReading), each as
// the entry stores an appointment; one that is in the file
// already is not added again. The listing goes to errors first. A file that
// cannot be read or written throws FatalError.
ImportCounts importGathered(console::Files& files, GatheredCalendar const& gathered, console::TextOutput& errors);

}
