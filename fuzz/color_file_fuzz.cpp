// COLORS.DAT as any bytes, read through the real file reader: the slots it
// gives are always usable colours, and the file written back loads as the
// same slots and counts as understood.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "colours/color_file.h"
#include "platform/posix_files.h"
#include "support/scratch_dir.h"

namespace {

colours::ColorFileReading readBack(std::string_view content)
{
    testing_support::ScratchDir const& dir = testing_support::ScratchDir::instance();
    dir.clear();
    dir.write(colours::colorFileName, content);
    platform::PosixFiles files {dir.path()};
    return colours::readColorFile(*files.readLines(colours::colorFileName));
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    colours::ColorSlots const slots = readBack({reinterpret_cast<char const*>(bytes), size}).slots;
    // Slots 1 and 4 are display colours, the others attributes.
    constexpr int highest[] {63, 15, 15, 15, 15};
    for (std::size_t i = 0; i < slots.values.size(); ++i)
        if (slots.values[i] < 0 || slots.values[i] > highest[i])
            std::abort();
    colours::ColorFileReading const again = readBack(colours::colorFileContent(slots));
    if (again.slots != slots || !again.understood)
        std::abort();
    return 0;
}
