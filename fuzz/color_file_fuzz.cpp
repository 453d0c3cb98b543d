// COLORS.DAT as any bytes: the slots it gives are always usable colours, and
// the file written back loads as the same slots.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "colours/color_file.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    std::string const content {reinterpret_cast<char const*>(bytes), size};
    colours::ColorSlots const slots = colours::colorSlotsFrom(content);
    // Slots 1 and 4 are display colours, the others attributes.
    constexpr int highest[] {63, 15, 15, 15, 15};
    for (std::size_t i = 0; i < slots.values.size(); ++i)
        if (slots.values[i] < 0 || slots.values[i] > highest[i])
            std::abort();
    if (colours::colorSlotsFrom(colours::colorFileContent(slots)) != slots)
        std::abort();
    return 0;
}
