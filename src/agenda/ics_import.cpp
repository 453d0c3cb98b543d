/*
 * Adds calendar items to the appointment file, leaving out those it already holds. importItems
 * turns each item into a Candidate or lists it on errors with a reason, then compares and appends
 * within one appendAfterReading call. Items match by a key of kind and text lines; candidateOf and
 * presentKeys both build it with kindKey and addLine, and must go on doing so alike, or items
 * already there would be added again.
 */
#include "agenda/ics_import.h"

#include <cstdio>
#include <string>
#include <unordered_set>
#include <variant>

#include "agenda/ics_import_rules.h"
#include "agenda/ics_import_text.h"
#include "appointments/appointment_file.h"
#include "appointments/entry_lines.h"
#include "console/records.h"

namespace agenda {

namespace {

// What tells two appointments apart: the kind, a single day's month and day,
// and the text lines, each added after a LF by addLine.
std::string kindKey(appointments::HeaderFields const& fields)
{
    // A single day of December 24 gives its code followed by "/12/24". The year, and for other
    // kinds the whole date, stays out: headerOf takes them from today, so the same item imported
    // on a later day would otherwise look new.
    std::string key = std::to_string(fields.code);
    if (fields.code == appointments::singleDay)
        key += "/" + std::to_string(fields.month) + "/" + std::to_string(fields.day);
    return key;
}

// The LF keeps line boundaries in the key, so "ab", "c" differs from "a", "bc".
void addLine(std::string& key, std::string_view line)
{
    key += '\n';
    key += line;
}

struct Candidate {
    std::string key;
    // The header and text lines, each with CR LF.
    std::string lines;
};

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// todayString is "mm-dd-yyyy"; from its seventh character on, "12-22-2026" gives the year "2026".
std::string headerOf(ImportedKind const& kind, std::string_view todayString)
{
    if (kind.code == appointments::singleDay)
        return appointments::singleDayHeader(twoDigits(kind.month), twoDigits(kind.day), todayString.substr(6));
    return appointments::datedHeader(todayString, appointments::kindChar(kind.code));
}

Candidate candidateOf(ImportedKind const& kind, CalendarItem const& item, std::string_view todayString)
{
    std::string const header = headerOf(kind, todayString);
    // The key is read back from the finished header, the same way presentKeys gets it from the
    // file. The header must therefore be one readHeader accepts, as its result is used unchecked.
    Candidate candidate {kindKey(*appointments::readHeader(header)), console::lineForm(header)};
    for (std::string const& line : importedTextLines(item.summary, item.description, item.startMinute)) {
        addLine(candidate.key, line);
        candidate.lines += console::lineForm(line);
    }
    return candidate;
}

// The keys of the file's appointments that are among the wanted ones.
std::unordered_set<std::string> presentKeys(console::LineSource& lines, std::unordered_set<std::string> const& wanted)
{
    std::unordered_set<std::string> present;
    // The key of the appointment being read; none before the first header
    // and under a header of no kind.
    std::string current;
    bool reading = false;
    // Closes the appointment being read, at the next header and once more after the last line.
    // Keeping just wanted keys bounds the set by the number of items, not by the size of the file.
    auto const finish = [&] {
        if (reading && wanted.contains(current))
            present.insert(current);
    };
    while (std::optional<std::string_view> const line = lines.nextLine()) {
        if (!appointments::isHeaderLine(*line)) {
            // Empty lines enter the key too, so appointments that differ in blank lines alone
            // count as different.
            if (reading)
                addLine(current, *line);
            continue;
        }
        finish();
        std::optional<appointments::HeaderFields> const fields = appointments::readHeader(*line);
        reading = fields.has_value();
        if (reading)
            current = kindKey(*fields);
    }
    finish();
    return present;
}

void listNotImported(console::TextOutput& errors, CalendarItem const& item, NotImported reason)
{
    std::string date = "no date";
    if (item.start) {
        // The standard calendar types convert explicitly to unsigned, hence the double cast to
        // reach int.
        date = twoDigits(static_cast<int>(static_cast<unsigned>(item.start->month()))) + "-"
            + twoDigits(static_cast<int>(static_cast<unsigned>(item.start->day()))) + "-"
            + std::to_string(static_cast<int>(item.start->year()));
    }
    errors.write(
        "daywise: not imported: " + date + " \"" + item.summary + "\": " + std::string {reasonText(reason)} + "\n");
}

}

ImportCounts importItems(console::Files& files, std::string_view todayString, std::vector<CalendarItem> const& items,
    console::TextOutput& errors)
{
    ImportCounts counts;
    std::vector<Candidate> candidates;
    for (CalendarItem const& item : items) {
        std::variant<ImportedKind, NotImported> const kind = importedKindOf(item);
        if (NotImported const* const reason = std::get_if<NotImported>(&kind)) {
            listNotImported(errors, item, *reason);
            ++counts.notImported;
        } else {
            candidates.push_back(candidateOf(std::get<ImportedKind>(kind), item, todayString));
        }
    }
    // With nothing to add, the appointment file is not touched.
    if (candidates.empty())
        return counts;
    files.appendAfterReading(appointments::appointmentFileName, [&](console::LineSource& lines) {
        std::unordered_set<std::string> wanted;
        for (Candidate const& candidate : candidates)
            wanted.insert(candidate.key);
        // Holds what the file had before this import. Two equal items in one import are therefore
        // both added and both counted as imported.
        std::unordered_set<std::string> const present = presentKeys(lines, wanted);
        std::string added;
        for (Candidate const& candidate : candidates) {
            bool const there = present.contains(candidate.key);
            ++(there ? counts.present : counts.imported);
            if (!there)
                added += candidate.lines;
        }
        return added;
    });
    return counts;
}

}
