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
// understood is kept whole before it is replaced, as COLORS.DAT.BAK or, when
// that is taken, the first free of COLORS.DAT.BAK.2, COLORS.DAT.BAK.3, ...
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
    // on five lines exactly as they are written, followed by nothing but
    // blank lines and at most the marker line "50" a start may leave (a byte
    // order mark and the kind of line ends aside).
    bool understood;
};

// The slots of a COLORS.DAT read from its start; memory stays the same
// whatever the file's size, as reading goes line by line and stops at the
// first text after the five values, or at a value that is no colour.
ColorFileReading readColorFile(console::LineSource& lines);

// The background and the colour of attribute 1 come from slots 1 and 4.
void applyPalette(console::Screen& screen, ColorSlots const& slots);

}
