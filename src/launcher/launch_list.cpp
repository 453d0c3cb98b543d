/*
 * Turns LAUNCH.DAT into a list of entries and back. Reading takes the count line, then up to that
 * many entry lines, and notes whether writing the list again would reproduce them. Loading, adding
 * and removing share one path: under the file's lock it reads the current content, lets an edit
 * change the list, and hands back the new content, asking for a copy of the old file if the
 * reading was not understood.
 */
#include "launcher/launch_list.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "console/filled_lines.h"
#include "console/number_text.h"
#include "console/records.h"

namespace launcher {

namespace {

std::size_t entriesAnnounced(float count)
{
    // Written as a negation so that a value that is not a number gives 0 too, along with zero and
    // negative counts.
    if (!(count > 0))
        return 0;
    // The limit comes before the conversion, because a float too large for the integer type has no
    // defined result there. A count of 12 gives 9.
    if (count > static_cast<float>(maxLaunchEntries))
        return maxLaunchEntries;
    return static_cast<std::size_t>(console::roundedWhole(count));
}

std::optional<LaunchEntry> entryOf(std::string_view line)
{
    console::RecordReader reader {line};
    LaunchEntry entry;
    // The order of these fields is the order of the texts on the line and must match the order in
    // which entryLine writes them.
    for (std::string* text : {&entry.screenName, &entry.drive, &entry.directory, &entry.programFile}) {
        std::optional<std::string> item = reader.readText();
        if (!item)
            return std::nullopt;
        *text = std::move(*item);
    }
    return entry;
}

std::string entryLine(LaunchEntry const& entry)
{
    return console::recordForm({storableText(entry.screenName), storableText(entry.drive),
        storableText(entry.directory), storableText(entry.programFile)});
}

// A line as the file form writes it, without its line end.
bool isWrittenForm(std::string_view line, std::string_view written)
{
    return written.size() == line.size() + 2 && written.starts_with(line);
}

// Reads LAUNCH.DAT under its lock and replaces it by the list that edit makes
// of what it holds, unless its bytes are those already; a file that was not
// understood is kept whole beside it first.
LoadedLaunchList changeLaunchFile(console::Files& files, console::IfUnwritable ifUnwritable,
    std::function<void(LaunchList& list)> const& edit)
{
    LoadedLaunchList loaded;
    loaded.keptCopy = files.changeLocked(launchFileName, [&](console::LineSource& current) {
        LaunchFileReading read = readLaunchFile(current);
        // The edit works on what the file holds now, not on a list read earlier. It runs before
        // the content is built, while the understood flag still describes the file as it was read.
        edit(read.list);
        loaded.list = read.list;
        return std::optional {console::SmallFileChange {launchFileContent(read.list),
            read.understood ? console::KeepOld::No : console::KeepOld::Yes, ifUnwritable}};
    });
    return loaded;
}

}

LaunchFileReading readLaunchFile(console::LineSource& source)
{
    std::optional<std::string_view> const countLine = console::nextFilledLine(source);
    // An empty file counts as understood, so no copy of it is asked for.
    if (!countLine)
        return {};
    std::string const countText {*countLine};
    std::optional<float> const count = console::RecordReader {countText}.readNumber();
    LaunchFileReading read;
    std::size_t const announced = count ? entriesAnnounced(*count) : 0;
    while (read.list.size() < announced) {
        std::optional<std::string_view> const line = console::nextFilledLine(source);
        std::optional<LaunchEntry> entry = line ? entryOf(*line) : std::nullopt;
        if (!entry)
            break;
        // Has to come before the move on the next line, which empties the entry that is compared
        // here.
        read.understood = read.understood && isWrittenForm(*line, entryLine(*entry));
        read.list.push_back(std::move(*entry));
    }
    // The count is checked against the entries really read: a 5 above two entries differs from the
    // 2 that would be written. The search for later text comes last and is skipped once something
    // else has failed.
    read.understood = read.understood
        && isWrittenForm(countText, console::recordForm({static_cast<float>(read.list.size())}))
        && !console::nextFilledLine(source);
    return read;
}

std::string storableText(std::string text)
{
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

std::string launchFileContent(LaunchList const& list)
{
    std::string content = console::recordForm({static_cast<float>(list.size())});
    for (LaunchEntry const& entry : list)
        content += entryLine(entry);
    return content;
}

LoadedLaunchList loadLaunchList(console::Files& files)
{
    // A list that cannot be written is shown as it was read.
    return changeLaunchFile(files, console::IfUnwritable::Leave, [](LaunchList&) {});
}

LoadedLaunchList appendLaunchEntry(console::Files& files, LaunchEntry const& entry)
{
    return changeLaunchFile(files, console::IfUnwritable::Fail, [&](LaunchList& list) {
        // A full list is left as it is without an error; the caller can tell only from the list
        // returned.
        if (list.size() < maxLaunchEntries)
            list.push_back(entry);
    });
}

LoadedLaunchList removeLaunchEntry(console::Files& files, std::size_t number, LaunchEntry const& shown)
{
    return changeLaunchFile(files, console::IfUnwritable::Fail, [&](LaunchList& list) {
        // The number is checked first, so that 0 cannot wrap round in number - 1. Comparing the
        // written lines treats a quote and an apostrophe as the same, so an entry still matches
        // after its quotes were replaced on writing.
        if (number >= 1 && number <= list.size() && entryLine(list[number - 1]) == entryLine(shown))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(number - 1));
    });
}

}
