#include "colours/color_file.h"

#include <optional>

#include "console/filled_lines.h"
#include "console/number_text.h"
#include "console/records.h"

namespace colours {

namespace {

// A file whose first value is this marker counts as new: it stands for the
// line a new file would end with.
constexpr int newColorsMarker = 50;

// Slots 1 and 4 are display colours; 2, 3, 5 and also 4 are attributes.
constexpr std::array<int, 5> highest {63, 15, 15, 15, 15};

// Only a whole number names a colour. Rounding a fraction would let 50.4 in
// the first line become 50, which the next start takes for the new-file marker.
std::optional<int> wholeIn(std::optional<float> value, int highest)
{
    if (!value || !console::isWhole(*value) || *value < 0 || *value > static_cast<float>(highest))
        return std::nullopt;
    return static_cast<int>(*value);
}

bool isMarkerLine(std::string_view line)
{
    return line == console::writtenNumber(newColorsMarker);
}

// A file that starts with the marker is new; it is understood when the marker
// line is all it holds.
ColorFileReading newFile(console::LineSource& lines, std::string_view markerLine)
{
    bool const onlyTheMarker = isMarkerLine(markerLine) && !console::nextFilledLine(lines);
    return {defaultColorSlots, onlyTheMarker};
}

// After the fifth value only blank lines may follow, and once the marker line
// a start may leave there; any other text would be lost by a rewrite.
bool nothingFollows(console::LineSource& lines)
{
    std::optional<std::string_view> line = console::nextFilledLine(lines);
    if (line && isMarkerLine(*line))
        line = console::nextFilledLine(lines);
    return !line;
}

}

ColorFileReading readColorFile(console::LineSource& source)
{
    ColorSlots slots;
    bool asWritten = true;
    std::size_t slot = 0;
    while (slot < slots.values.size()) {
        std::optional<std::string_view> const line = console::nextFilledLine(source);
        if (!line)
            return {defaultColorSlots, slot == 0};
        console::RecordReader reader {*line};
        std::size_t const first = slot;
        while (slot < slots.values.size() && !reader.atEnd()) {
            std::optional<int> const value = wholeIn(reader.readNumber(), highest[slot]);
            if (slot == 0 && value == newColorsMarker)
                return newFile(source, *line);
            if (!value)
                return {defaultColorSlots, false};
            slots.values[slot++] = *value;
        }
        asWritten = asWritten && slot == first + 1 && reader.atEnd()
            && *line == console::writtenNumber(static_cast<float>(slots.values[first]));
    }
    return {slots, asWritten && nothingFollows(source)};
}

std::string colorFileContent(ColorSlots const& slots)
{
    std::string content;
    for (int value : slots.values)
        content += console::recordForm({static_cast<float>(value)});
    return content;
}

ColorSlots loadColorSlots(console::Files& files)
{
    ColorSlots slots;
    files.changeLocked(colorFileName, [&](console::LineSource& current) {
        ColorFileReading const read = readColorFile(current);
        slots = read.slots;
        return std::optional {console::SmallFileChange {colorFileContent(slots),
            read.understood ? console::KeepOld::No : console::KeepOld::Yes, console::IfUnwritable::Leave}};
    });
    return slots;
}

void saveColorSlots(console::Files& files, ColorSlots const& slots)
{
    files.changeLocked(colorFileName,
        [&](console::LineSource&) { return std::optional {console::SmallFileChange {colorFileContent(slots)}}; });
}

void applyPalette(console::Screen& screen, ColorSlots const& slots)
{
    screen.setPalette(0, slots.background());
    screen.setPalette(1, slots.text());
}

}
