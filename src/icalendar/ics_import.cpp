/*
 * Turns a calendar into appointments in two stages, so that the appointment file is touched only
 * once the whole input has been read. gatherCalendar feeds the input in blocks to a splitter,
 * which hands its components to a Gatherer; that one collects a candidate or a line of the listing
 * for each item. importGathered then writes the listing, compares the candidates' keys with those
 * in the file and appends the missing ones. Any FatalError in the first stage therefore leaves the
 * file as it was.
 */
#include "icalendar/ics_import.h"

#include <array>
#include <cstdio>
#include <unordered_set>

#include "appointments/appointment_file.h"
#include "appointments/entry_lines.h"
#include "appointments/stored_appointments.h"
#include "console/cp437.h"
#include "console/fatal_error.h"
#include "console/records.h"
#include "icalendar/ics_components.h"
#include "icalendar/ics_import_text.h"
#include "icalendar/ics_reader.h"
#include "icalendar/ics_text_form.h"

namespace icalendar {

namespace {

using Candidate = GatheredCalendar::Candidate;

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// A single day carries its own month and day and takes only the year from today: with
// "12-22-2026", substr(6) is "2026", so March 2 becomes the 2nd of March 2026. The other kinds
// store today's whole date. todayString must have its full form, since the year is found by
// position.
std::string headerOf(ImportedKind const& kind, std::string_view todayString)
{
    if (kind.code == appointments::singleDay)
        return appointments::singleDayHeader(twoDigits(kind.month), twoDigits(kind.day), todayString.substr(6));
    return appointments::datedHeader(todayString, appointments::kindChar(kind.code));
}

Candidate candidateOf(ImportedAppointment const& appointment, CalendarItem const& item, std::string_view todayString)
{
    appointments::StoredAppointment const stored {headerOf(appointment.kind, todayString), appointment.lines};
    // The key comes from the same function that presentKeys applies to the file's appointments, so
    // the two can be compared as strings. The UID, start and summary are kept only for finish(),
    // which may still drop the candidate.
    Candidate candidate {appointments::appointmentKey(stored), console::lineForm(stored.header), item.uid, item.start,
        item.summary};
    for (std::string const& line : stored.lines)
        candidate.lines += console::lineForm(line);
    return candidate;
}

std::vector<std::string> textLinesOf(CalendarItem const& item)
{
    // The exact lines hold no start time, so an item with one is always built from its summary and
    // description, which puts the time in front. Exact lines that cannot be read, or that no
    // longer match a text edited elsewhere, give way to the summary and description too.
    if (!item.startMinute && !item.exactLines.empty()) {
        std::optional<std::vector<std::string>> exact = linesOfExactValue(item.exactLines);
        if (exact && stillPlainTextOf(*exact, item.summary, item.description))
            return std::move(*exact);
    }
    return importedTextLines(item.summary, item.description, item.startMinute);
}

// The keys of the file's appointments that are among the wanted ones.
std::unordered_set<std::string> presentKeys(console::LineSource& lines,
    std::unordered_set<std::string_view> const& wanted)
{
    // Only wanted keys are kept, so the set grows with the import and not with the size of the
    // appointment file.
    std::unordered_set<std::string> present;
    appointments::StoredAppointments stored {lines};
    while (std::optional<appointments::StoredAppointment> const appointment = stored.next()) {
        std::string key = appointments::appointmentKey(*appointment);
        if (wanted.contains(key))
            present.insert(std::move(key));
    }
    return present;
}

// Gathers the items of the input as the splitter hands over its components.
class Gatherer {
public:
    // Keeps a view of the date and a reference to the spelling, so both must outlive the gatherer.
    Gatherer(std::string_view todayString, agenda::TextSpelling const& spelling)
        : today_ {todayString},
          spelling_ {spelling}
    {
    }

    void take(std::vector<std::string>& lines, std::uint64_t line)
    {
        // A component that is read without failure but gives no item is passed over without a line
        // in the listing.
        ReadComponent const component = readComponent(lines);
        if (!component.failure.empty())
            refuse(line, component.failure);
        else if (component.item)
            takeItem(*component.item);
    }

    void refuse(std::uint64_t line, std::string const& reason)
    {
        gathered_.notImported.push_back(
            "daywise: not imported: the component at line " + std::to_string(line) + ": " + reason + "\n");
    }

    // The candidates of the series an item of the input changes one
    // instance of are not imported either.
    GatheredCalendar finish()
    {
        // This waits for the end of the input because the changed instance may stand before or
        // after its series. If a weekly event with UID "a" was gathered and an item with
        // RECURRENCE-ID and the same UID follows, the weekly event is taken out here and listed
        // instead.
        std::erase_if(gathered_.candidates, [&](Candidate const& candidate) {
            if (!changedSeries_.contains(candidate.uid))
                return false;
            gathered_.notImported.push_back(
                listing(candidate.start, candidate.summary, reasonText(NotImported::ChangedSeries)));
            return true;
        });
        // Moves the result out, so this must be the last call on the gatherer.
        return std::move(gathered_);
    }

private:
    void takeItem(CalendarItem const& item)
    {
        // An empty UID is not recorded: it would match every candidate without a UID and drop them
        // all. The UID is noted before the kind is decided, as the item itself is about to be
        // refused.
        if (item.changesInstance && !item.uid.empty())
            changedSeries_.insert(item.uid);
        std::variant<ImportedAppointment, NotImported> const appointment = importedAppointmentOf(item);
        if (NotImported const* const reason = std::get_if<NotImported>(&appointment)) {
            gathered_.notImported.push_back(listing(item.start, item.summary, reasonText(*reason)));
            return;
        }
        gathered_.candidates.push_back(candidateOf(std::get<ImportedAppointment>(appointment), item, today_));
    }

    // The line of the listing of an item: its date, its summary as the
    // agenda spells text, and why it is not imported.
    std::string listing(std::optional<agenda::Day> start, std::string_view summary, std::string_view reason) const
    {
        std::string spelled;
        spelling_.append(spelled, console::cp437OfUtf8(summary, console::Controls::Kept));
        return "daywise: not imported: " + listedDate(start) + " \"" + spelled + "\": " + std::string {reason} + "\n";
    }

    std::string_view today_;
    agenda::TextSpelling const& spelling_;
    GatheredCalendar gathered_;
    std::unordered_set<std::string> changedSeries_;
};

}

std::variant<ImportedAppointment, NotImported> importedAppointmentOf(CalendarItem const& item)
{
    // The kind is settled first, so no text is built for an item that is refused.
    std::variant<ImportedKind, NotImported> const kind = importedKindOf(item);
    if (NotImported const* const reason = std::get_if<NotImported>(&kind))
        return *reason;
    return ImportedAppointment {std::get<ImportedKind>(kind), textLinesOf(item)};
}

std::variant<std::string, NotImported> importedAppointmentText(CalendarItem const& item, std::string_view todayString)
{
    std::variant<ImportedAppointment, NotImported> const appointment = importedAppointmentOf(item);
    if (NotImported const* const reason = std::get_if<NotImported>(&appointment))
        return *reason;
    ImportedAppointment const& imported = std::get<ImportedAppointment>(appointment);
    std::string text = console::lineForm(headerOf(imported.kind, todayString));
    for (std::string const& line : imported.lines)
        text += console::lineForm(line);
    return text;
}

GatheredCalendar gatherCalendar(CalendarInput const& input, std::string_view todayString,
    agenda::TextSpelling const& spelling)
{
    // Must be declared before the splitter, whose two callbacks refer to it.
    Gatherer gatherer {todayString, spelling};
    ComponentSplitter splitter {
        [&](std::vector<std::string>& lines, std::uint64_t line) { gatherer.take(lines, line); },
        [&](std::uint64_t line, std::string const& reason) { gatherer.refuse(line, reason); }};
    std::array<char, 65536> buffer;
    std::size_t total = 0;
    while (std::size_t const got = input(buffer)) {
        total += got;
        // Checked before the block is fed, so nothing beyond the limit is parsed. Exactly 67108864
        // bytes (64 MiB) still pass; one more is refused.
        if (total > largestInput)
            throw console::FatalError {"the input is larger than " + std::to_string(largestInput >> 20) + " MiB"};
        splitter.feed({buffer.data(), got});
    }
    splitter.finish();
    // An input of no bytes ends here as well, as the loop above never ran.
    if (!splitter.foundBegin())
        throw console::FatalError {"not iCalendar (no BEGIN line)"};
    return gatherer.finish();
}

ImportCounts importGathered(console::Files& files, GatheredCalendar const& gathered, console::TextOutput& errors)
{
    ImportCounts counts;
    // Written before the file is opened, so the reasons are shown even if the append then fails.
    for (std::string const& line : gathered.notImported)
        errors.write(line);
    counts.notImported = static_cast<int>(gathered.notImported.size());
    // With nothing to add, the appointment file is neither locked nor read.
    if (gathered.candidates.empty())
        return counts;
    files.appendAfterReading(appointments::appointmentFileName, [&](console::LineSource& lines) {
        // Views into the candidates' keys, which stay valid because gathered is not changed during
        // the call.
        std::unordered_set<std::string_view> wanted;
        for (Candidate const& candidate : gathered.candidates)
            wanted.insert(candidate.key);
        std::unordered_set<std::string> const present = presentKeys(lines, wanted);
        std::string added;
        // Candidates are compared with what the file held before, not with each other: two equal
        // items in one input are both added, or both counted as present if the file has that
        // appointment.
        for (Candidate const& candidate : gathered.candidates) {
            bool const there = present.contains(candidate.key);
            ++(there ? counts.present : counts.imported);
            if (!there)
                added += candidate.lines;
        }
        // The whole addition is handed back as one string, in the order of the input; it is empty
        // when every candidate was present.
        return added;
    });
    return counts;
}

}
