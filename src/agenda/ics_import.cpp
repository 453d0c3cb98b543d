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
// and the text lines.
class AppointmentKey {
public:
    explicit AppointmentKey(appointments::HeaderFields const& fields)
    {
        key_ = std::to_string(fields.code);
        if (fields.code == appointments::singleDay)
            key_ += "/" + std::to_string(fields.month) + "/" + std::to_string(fields.day);
    }

    void addLine(std::string_view line)
    {
        key_ += '\n';
        key_ += line;
    }

    std::string const& text() const { return key_; }

private:
    std::string key_;
};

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

std::string headerOf(ImportedKind const& kind, std::string_view todayString)
{
    if (kind.code == appointments::singleDay)
        return appointments::singleDayHeader(twoDigits(kind.month), twoDigits(kind.day), todayString.substr(6));
    return appointments::datedHeader(todayString, appointments::kindChar(kind.code));
}

Candidate candidateOf(ImportedKind const& kind, CalendarItem const& item, std::string_view todayString)
{
    std::string const header = headerOf(kind, todayString);
    AppointmentKey key {*appointments::readHeader(header)};
    Candidate candidate {{}, console::lineForm(header)};
    for (std::string const& line : importedTextLines(item.summary, item.description, item.startMinute)) {
        key.addLine(line);
        candidate.lines += console::lineForm(line);
    }
    candidate.key = key.text();
    return candidate;
}

// The keys of the file's appointments that are among the wanted ones.
std::unordered_set<std::string> presentKeys(console::LineSource& lines, std::unordered_set<std::string> const& wanted)
{
    std::unordered_set<std::string> present;
    std::optional<AppointmentKey> current;
    auto const finish = [&] {
        if (current && wanted.contains(current->text()))
            present.insert(current->text());
    };
    while (std::optional<std::string_view> const line = lines.nextLine()) {
        if (!appointments::isHeaderLine(*line)) {
            if (current)
                current->addLine(*line);
            continue;
        }
        finish();
        std::optional<appointments::HeaderFields> const fields = appointments::readHeader(*line);
        current.reset();
        if (fields)
            current.emplace(*fields);
    }
    finish();
    return present;
}

void listNotImported(console::TextOutput& errors, CalendarItem const& item, NotImported reason)
{
    std::string date = "no date";
    if (item.start) {
        date = twoDigits(static_cast<int>(static_cast<unsigned>(item.start->month()))) + "-"
            + twoDigits(static_cast<int>(static_cast<unsigned>(item.start->day()))) + "-"
            + std::to_string(static_cast<int>(item.start->year()));
    }
    errors.write("daywise: not imported: " + date + " \"" + item.summary + "\": " + std::string {reasonText(reason)}
        + "\n");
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
    if (candidates.empty())
        return counts;
    files.appendAfterReading(appointments::appointmentFileName, [&](console::LineSource& lines) {
        std::unordered_set<std::string> wanted;
        for (Candidate const& candidate : candidates)
            wanted.insert(candidate.key);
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
