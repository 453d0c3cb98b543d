/*
 * Turns one calendar item into the text of an appointment, or hands on the reason it has none. The
 * kind is settled first, so no text is built for a refused item; then the header goes in front and
 * the text lines follow in order.
 */
#include "agenda/ics_item_appointment.h"

#include <cstdio>

#include "agenda/ics_import_text.h"
#include "appointments/entry_lines.h"
#include "console/records.h"

namespace agenda {

namespace {

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string headerOf(ImportedKind const& kind, std::string_view todayString)
{
    // The year is cut from todayString at offset 6: stored on "01-07-2026", a fourth of July gets
    // "07", "04" and "2026".
    if (kind.code == appointments::singleDay)
        return appointments::singleDayHeader(twoDigits(kind.month), twoDigits(kind.day), todayString.substr(6));
    return appointments::datedHeader(todayString, appointments::kindChar(kind.code));
}

}

std::variant<std::string, NotImported> importedAppointment(CalendarItem const& item, std::string_view todayString)
{
    std::variant<ImportedKind, NotImported> const kind = importedKindOf(item);
    if (NotImported const* const reason = std::get_if<NotImported>(&kind))
        return *reason;
    std::string lines = console::lineForm(headerOf(std::get<ImportedKind>(kind), todayString));
    for (std::string const& line : importedTextLines(item.summary, item.description, item.startMinute))
        lines += console::lineForm(line);
    return lines;
}

}
