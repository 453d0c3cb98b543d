#pragma once
#include <string>

#include "colours/color_slots.h"
#include "console/files.h"
#include "console/screen.h"

namespace colours {

inline constexpr char const* colorFileName = "COLORS.DAT";

// Reads the slots from COLORS.DAT under its lock, creating it with the
// defaults when it is missing, empty or new, and writes the five values back
// when the file's bytes differ from them. A file with fewer than five values
// or a value that is no colour gives the defaults; one that was not
// understood is kept whole as COLORS.DAT.BAK before it is replaced.
ColorSlots loadColorSlots(console::Files& files);

// Writes the five slots to COLORS.DAT, one number a line, unless it holds
// them already.
void saveColorSlots(console::Files& files, ColorSlots const& slots);

// The file form of the slots: "7\r\n5\r\n4\r\n1\r\n10\r\n" for the defaults.
std::string colorFileContent(ColorSlots const& slots);

// What a COLORS.DAT holds, read line by line up to the fifth value.
struct ColorFileReading {
    ColorSlots slots;
    // True when replacing the file by the slots' form loses nothing: the file
    // is empty, holds only the new-file marker "50", or gives its five values
    // on five lines exactly as they are written (a byte order mark, the kind
    // of line ends, blank lines, and whatever follows the fifth value aside).
    bool understood;
};

// The slots of a COLORS.DAT read from its start; memory stays the same
// whatever the file's size, as reading stops once the five values are read or
// one is no colour.
ColorFileReading readColorFile(console::LineSource& lines);

// The background and the colour of attribute 1 come from slots 1 and 4.
void applyPalette(console::Screen& screen, ColorSlots const& slots);

}
