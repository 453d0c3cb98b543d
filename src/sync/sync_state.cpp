#include "sync/sync_state.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace syncing {

namespace {

constexpr std::string_view firstLine = "daywise vdir sync state 1";

std::string hexadecimal(std::uint64_t value)
{
    char text[17];
    auto const end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(static_cast<std::size_t>(16 - (end - text)), '0') + std::string(text, end);
}

template<typename Number>
std::optional<Number> numberOf(std::string_view text, int base)
{
    Number value {};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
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

std::optional<StateEntry> entryOf(std::string_view line)
{
    std::optional<std::array<std::string_view, fieldCount>> const split = fieldsOf(line);
    if (!split || (*split)[0].empty() || (*split)[1].empty())
        return std::nullopt;
    std::array<std::string_view, fieldCount> const& fields = *split;
    StateEntry entry {std::string {fields[0]}, std::string {fields[1]}};
    if (fields[2] != "-") {
        entry.appointment = numberOf<std::uint64_t>(fields[2], 16);
        if (!entry.appointment)
            return std::nullopt;
    }
    std::optional<std::uint64_t> const file = numberOf<std::uint64_t>(fields[3], 16);
    std::optional<std::uint64_t> const size = numberOf<std::uint64_t>(fields[4], 10);
    std::optional<std::int64_t> const modified = numberOf<std::int64_t>(fields[5], 10);
    if (!file || !size || !modified)
        return std::nullopt;
    entry.file = *file;
    entry.size = *size;
    entry.modified = *modified;
    return entry;
}

// The lines of the entries, each ending in a line end; none when the text
// is no state of this form.
std::optional<std::string_view> entryLinesOf(std::string_view text)
{
    if (!text.starts_with(firstLine) || !text.ends_with('\n'))
        return std::nullopt;
    text.remove_prefix(firstLine.size());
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
        text += entry.uid + '\t' + entry.fileName + '\t' + (entry.appointment ? hexadecimal(*entry.appointment) : "-")
            + '\t' + hexadecimal(entry.file) + '\t' + std::to_string(entry.size) + '\t' + std::to_string(entry.modified)
            + '\n';
    }
    return text;
}

std::vector<std::string_view> fileNamesIn(std::string_view text)
{
    std::vector<std::string_view> names;
    std::optional<std::string_view> lines = entryLinesOf(text);
    if (!lines)
        return names;
    names.reserve(static_cast<std::size_t>(std::ranges::count(*lines, '\n')));
    while (!lines->empty()) {
        std::size_t const end = lines->find('\n');
        if (std::optional<std::array<std::string_view, fieldCount>> const fields = fieldsOf(lines->substr(0, end)))
            names.push_back((*fields)[1]);
        lines->remove_prefix(end + 1);
    }
    return names;
}

std::optional<std::vector<StateEntry>> readState(std::string_view text)
{
    std::optional<std::string_view> lines = entryLinesOf(text);
    if (!lines)
        return std::nullopt;
    std::vector<StateEntry> entries;
    entries.reserve(static_cast<std::size_t>(std::ranges::count(*lines, '\n')));
    while (!lines->empty()) {
        std::size_t const end = lines->find('\n');
        std::optional<StateEntry> entry = entryOf(lines->substr(0, end));
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
        lines->remove_prefix(end + 1);
    }
    // The state is written in name order; another order is taken too.
    if (!std::ranges::is_sorted(entries, {}, &StateEntry::fileName))
        std::ranges::sort(entries, {}, &StateEntry::fileName);
    if (std::ranges::adjacent_find(entries, {}, &StateEntry::fileName) != entries.end())
        return std::nullopt;
    return entries;
}

}
