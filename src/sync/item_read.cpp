/*
 * Turns the bytes of an item file into a ReadItem or into the reason the file is bad. The checks
 * run on the raw text first, and the calendar reader is called only once a single usable UID is
 * established. An item that is sound but does not fit the appointment file is no failure: it comes
 * back as a ReadItem with its UID and a notRepresentable text in place of an appointment.
 */
#include "sync/item_read.h"

#include <algorithm>

#include "console/fatal_error.h"
#include "icalendar/ics_import.h"
#include "icalendar/ics_reader.h"
#include "sync/item_uids.h"
#include "sync/stored_file.h"

namespace syncing {

namespace {

// The item as the not-representable list names it: its date, its summary
// in quotes with control characters as "?", and the reason.
std::string listedItem(icalendar::CalendarItem const& item, std::string_view reason)
{
    std::string summary = item.summary;
    // Taking the byte as unsigned keeps UTF-8 text whole: 0xC3 stays above 0x20, where a signed
    // char would be negative and turn into "?".
    std::ranges::replace_if(
        summary, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return icalendar::listedDate(item.start) + " \"" + summary + "\": " + std::string {reason};
}

// Gives nullopt for a usable UID. Two dots are refused anywhere in it, so "a..b" fails as well as
// "..".
std::optional<std::string> uidFault(std::string const& uid)
{
    if (uid.empty())
        return "an item without a UID";
    if (uid.find('/') != std::string::npos || uid.find("..") != std::string::npos)
        return "a UID holding / or ..";
    if (std::ranges::any_of(uid, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return "a UID holding a control character";
    return std::nullopt;
}

}

std::variant<ReadItem, std::string> readItemBytes(std::string const& bytes, std::string_view todayString)
{
    if (std::size_t const nul = bytes.find('\0'); nul != std::string::npos)
        return "a NUL byte at offset " + std::to_string(nul);
    std::vector<std::string> uids = itemUids(bytes);
    if (uids.empty())
        return std::string {"not iCalendar: no VEVENT or VTODO"};
    // A component without a UID counts as different from one that has it: "x" and "x" pass as one
    // item, "x" and "" do not. If none has a UID, this passes and uidFault gives the reason.
    if (std::ranges::any_of(uids, [&](std::string const& uid) { return uid != uids.front(); }))
        return std::string {"several items in one file"};
    if (std::optional<std::string> const fault = uidFault(uids.front()))
        return *fault;
    std::variant<std::vector<icalendar::CalendarItem>, std::string> read = icalendar::readItems(bytes);
    if (std::string const* const failure = std::get_if<std::string>(&read))
        return *failure;
    std::vector<icalendar::CalendarItem>& items = std::get<std::vector<icalendar::CalendarItem>>(read);
    // The code below takes the first item, so an empty reading must end here even though itemUids
    // found a component.
    if (items.empty())
        return std::string {"not iCalendar: no VEVENT or VTODO"};
    // The fingerprint covers the file's bytes as they stand, including properties that never reach
    // the appointment text.
    ReadItem item {uids.front(), bytesFingerprint(bytes)};
    // The UIDs are known to be equal by now, so more than one item means a series; the first
    // stands for it in the list.
    if (items.size() > 1) {
        item.notRepresentable = listedItem(items.front(), "a series with changed instances");
        return item;
    }
    std::variant<std::string, icalendar::NotImported> imported
        = icalendar::importedAppointmentText(items.front(), todayString);
    if (std::string* const lines = std::get_if<std::string>(&imported))
        item.appointment = std::move(*lines);
    else
        item.notRepresentable
            = listedItem(items.front(), icalendar::reasonText(std::get<icalendar::NotImported>(imported)));
    return item;
}

std::variant<ReadItem, std::string> readItemFile(VdirFolder const& folder, std::string const& name,
    std::string_view todayString)
{
    std::optional<std::string> const bytes = folder.readItem(name);
    // A failed read becomes a reason like the others, so seeFiles lists the file as skipped and
    // goes on with the rest.
    if (!bytes)
        return std::string {"it cannot be read"};
    return readItemBytes(*bytes, todayString);
}

}
