#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "agenda/calendar_item.h"
#include "agenda/ics_import_rules.h"

namespace agenda {

// The appointment one item of another calendar comes in as, as the import
// adds it: its header, stored on todayString ("mm-dd-yyyy"), and its text
// lines, each with CR LF. Or why the appointment file cannot hold it.
std::variant<std::string, NotImported> importedAppointment(CalendarItem const& item, std::string_view todayString);

}
