#include "launcher/launch_list.h"

#include <algorithm>
#include <optional>

#include "console/number_text.h"
#include "console/records.h"

namespace launcher {

namespace {

// A file counts as new when its first value is this marker, which stands for
// the line a new file would end with: the empty list.
constexpr float newListMarker = 0;

std::size_t entriesAnnounced(float count)
{
    if (!(count > 0))
        return 0;
    if (count > static_cast<float>(maxLaunchEntries))
        return maxLaunchEntries;
    return static_cast<std::size_t>(console::roundedWhole(count));
}

std::optional<LaunchEntry> readEntry(console::RecordReader& reader)
{
    LaunchEntry entry;
    for (std::string* text : {&entry.screenName, &entry.drive, &entry.directory, &entry.programFile}) {
        std::optional<std::string> item = reader.readText();
        if (!item)
            return std::nullopt;
        *text = std::move(*item);
    }
    return entry;
}

// A text is written between double quotes, so it cannot hold one: a quote
// typed or read unquoted becomes an apostrophe, which keeps the rest of the
// text instead of cutting it at the quote on the next load.
std::string storable(std::string text)
{
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

}

LaunchList launchListFrom(std::string const& content)
{
    std::optional<float> const count = console::firstNumberBeforeMarker(content, newListMarker);
    if (!count || *count == newListMarker)
        return {};
    console::RecordReader reader {content};
    reader.readNumber();
    LaunchList list;
    for (std::size_t n = entriesAnnounced(*count); n > 0; --n) {
        std::optional<LaunchEntry> entry = readEntry(reader);
        if (!entry)
            break;
        list.push_back(std::move(*entry));
    }
    return list;
}

std::string launchFileContent(LaunchList const& list)
{
    std::string content = console::recordForm({static_cast<float>(list.size())});
    for (LaunchEntry const& entry : list)
        content += console::recordForm({storable(entry.screenName), storable(entry.drive),
            storable(entry.directory), storable(entry.programFile)});
    return content;
}

LaunchList loadLaunchList(console::Files& files)
{
    LaunchList const list = launchListFrom(files.readWhole(launchFileName));
    saveLaunchList(files, list);
    return list;
}

void saveLaunchList(console::Files& files, LaunchList const& list)
{
    files.replaceWhole(launchFileName, launchFileContent(list));
}

}
