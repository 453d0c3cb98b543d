#include "colours/color_file.h"

#include <optional>

#include "console/number_text.h"
#include "console/records.h"

namespace colours {

namespace {

// A file counts as new when its first value is this marker, which stands for
// the line a new file would end with.
constexpr float newColorsMarker = 50;

// Only a whole number names a colour. Rounding a fraction would let 50.4 in
// the first line become 50, which the next start takes for the new-file marker.
std::optional<int> wholeIn(std::optional<float> value, int highest)
{
    if (!value || !console::isWhole(*value) || *value < 0 || *value > static_cast<float>(highest))
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<ColorSlots> readSlots(std::string_view content)
{
    console::RecordReader reader {content};
    // Slots 1 and 4 are display colours; 2, 3, 5 and also 4 are attributes.
    constexpr std::array<int, 5> highest {63, 15, 15, 15, 15};
    ColorSlots slots;
    for (std::size_t i = 0; i < slots.values.size(); ++i) {
        auto const value = wholeIn(reader.readNumber(), highest[i]);
        if (!value)
            return std::nullopt;
        slots.values[i] = *value;
    }
    return slots;
}

}

ColorSlots colorSlotsFrom(std::string const& content)
{
    if (console::firstNumberBeforeMarker(content, newColorsMarker) == newColorsMarker)
        return defaultColorSlots;
    return readSlots(content).value_or(defaultColorSlots);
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
    ColorSlots const slots = colorSlotsFrom(files.readWhole(colorFileName));
    saveColorSlots(files, slots);
    return slots;
}

void saveColorSlots(console::Files& files, ColorSlots const& slots)
{
    files.replaceWhole(colorFileName, colorFileContent(slots));
}

void applyPalette(console::Screen& screen, ColorSlots const& slots)
{
    screen.setPalette(0, slots.background());
    screen.setPalette(1, slots.text());
}

}
