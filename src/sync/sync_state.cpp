/*
 * Turns state entries into tab-separated text and back. Reading has two stages: the first checks
 * the opening line and splits the rest into views, the second copies these into owned entries,
 * sorts them by file name and refuses a repeated name. One bad line refuses the whole text, so a
 * caller gets the full state or none. The views point into the caller's text, which must outlive
 * them. Matching names to entries in one pass relies on the sorted order.
 */
#include "sync/sync_state.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace syncing {

namespace {

constexpr std::string_view firstLine = "daywise vdir sync state 1";

// Pads to 16 digits: 7 gives one digit, so 15 zeros go before it.
std::string hexadecimal(std::uint64_t value)
{
    // 64 bits need at most 16 hexadecimal digits, so to_chars cannot run out of room.
    char text[17];
    auto const end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(static_cast<std::size_t>(16 - (end - text)), '0') + std::string(text, end);
}

template<typename Number>
std::optional<Number> numberOf(std::string_view text, int base)
{
    Number value {};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops without an error at the first character it cannot use, so "12x" is refused
    // only because the end was not reached. A value too large for Number comes back as an error.
    if (text.empty() || error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

constexpr std::size_t fieldCount = 6;

// The tab-separated fields of a line; none unless it holds fieldCount. A
// sync reads one line per file, so nothing is allocated.
std::optional<std::array<std::string_view, fieldCount>> fieldsOf(std::string_view line)
{
    std::array<std::string_view, fieldCount> fields;
    // Takes the first five fields, each of which must end in a tab; the sixth is what remains
    // after them.
    for (std::size_t i = 0; i + 1 < fieldCount; ++i) {
        std::size_t const tab = line.find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    if (line.find('\t') != std::string_view::npos)
        return std::nullopt;
    fields[fieldCount - 1] = line;
    return fields;
}

std::optional<StateLine> stateLineOf(std::string_view line)
{
    std::optional<std::array<std::string_view, fieldCount>> const split = fieldsOf(line);
    if (!split || (*split)[0].empty() || (*split)[1].empty())
        return std::nullopt;
    std::array<std::string_view, fieldCount> const& fields = *split;
    StateLine read {fields[0], fields[1]};
    // A "-" means no appointment; anything else must be a number, so a damaged fingerprint refuses
    // the line and is not read as none.
    if (fields[2] != "-") {
        read.appointment = numberOf<std::uint64_t>(fields[2], 16);
        if (!read.appointment)
            return std::nullopt;
    }
    std::optional<std::uint64_t> const file = numberOf<std::uint64_t>(fields[3], 16);
    std::optional<std::uint64_t> const size = numberOf<std::uint64_t>(fields[4], 10);
    std::optional<std::int64_t> const modified = numberOf<std::int64_t>(fields[5], 10);
    if (!file || !size || !modified)
        return std::nullopt;
    read.file = *file;
    read.size = *size;
    read.modified = *modified;
    return read;
}

// The lines of the entries, each ending in a line end; none when the text
// is no state of this form.
std::optional<std::string_view> entryLinesOf(std::string_view text)
{
    if (!text.starts_with(firstLine) || !text.ends_with('\n'))
        return std::nullopt;
    text.remove_prefix(firstLine.size());
    // Refuses a longer first line, such as one ending in "state 12". There is a character to look
    // at, since the text ends in a line end and firstLine does not.
    if (text.front() != '\n')
        return std::nullopt;
    text.remove_prefix(1);
    return text;
}

}

std::string stateText(std::vector<StateEntry> const& entries)
{
    std::string text {firstLine};
    text += '\n';
    for (StateEntry const& entry : entries) {
        // Nothing is escaped, so a uid or file name must hold no tab or line end.
        text += entry.uid + '\t' + entry.fileName + '\t' + (entry.appointment ? hexadecimal(*entry.appointment) : "-")
            + '\t' + hexadecimal(entry.file) + '\t' + std::to_string(entry.size) + '\t' + std::to_string(entry.modified)
            + '\n';
    }
    return text;
}

std::optional<std::vector<StateLine>> readStateLines(std::string_view text)
{
    std::optional<std::string_view> lines = entryLinesOf(text);
    if (!lines)
        return std::nullopt;
    std::vector<StateLine> read;
    read.reserve(static_cast<std::size_t>(std::ranges::count(*lines, '\n')));
    while (!lines->empty()) {
        // Always finds one, because the text left over still ends in a line end. An empty line
        // fails for want of tabs.
        std::size_t const end = lines->find('\n');
        std::optional<StateLine> const line = stateLineOf(lines->substr(0, end));
        if (!line)
            return std::nullopt;
        read.push_back(*line);
        lines->remove_prefix(end + 1);
    }
    return read;
}

std::optional<std::vector<StateEntry>> stateEntriesOf(std::vector<StateLine> const& lines)
{
    std::vector<StateEntry> entries;
    entries.reserve(lines.size());
    for (StateLine const& line : lines)
        entries.push_back({std::string {line.uid}, std::string {line.fileName}, line.appointment, line.file, line.size,
            line.modified});
    // The state is written in name order; another order is taken too.
    if (!std::ranges::is_sorted(entries, {}, &StateEntry::fileName))
        std::ranges::sort(entries, {}, &StateEntry::fileName);
    // Sorting has put equal names side by side, so comparing neighbours finds each duplicate.
    if (std::ranges::adjacent_find(entries, {}, &StateEntry::fileName) != entries.end())
        return std::nullopt;
    return entries;
}

std::vector<StateEntry const*> entriesNamed(std::vector<std::string_view> const& names,
    std::vector<StateEntry> const& state)
{
    // The pointers lead into state and hold only while that vector is unchanged. With names a, c
    // and entries b, c, a stays null, then b is skipped and c matches. A match does not advance
    // next, so a repeated name gets the same entry.
    std::vector<StateEntry const*> named(names.size(), nullptr);
    auto next = state.begin();
    for (std::size_t i = 0; i < names.size(); ++i) {
        while (next != state.end() && next->fileName < names[i])
            ++next;
        if (next != state.end() && next->fileName == names[i])
            named[i] = &*next;
    }
    return named;
}

std::optional<std::vector<StateEntry>> readState(std::string_view text)
{
    std::optional<std::vector<StateLine>> const lines = readStateLines(text);
    return lines ? stateEntriesOf(*lines) : std::nullopt;
}

}
