#pragma once
#include "colours/color_slots.h"
#include "console/files.h"
#include "console/screen.h"

namespace colours {

inline constexpr char const* colorFileName = "COLORS.DAT";

// Reads the slots from COLORS.DAT, creating it with the defaults when it is
// missing, empty or new, and rewrites it with the five values. A file with
// fewer than five values or a value that is no colour gives the defaults.
ColorSlots loadColorSlots(console::Files& files);

// Writes the five slots to COLORS.DAT, one number a line.
void saveColorSlots(console::Files& files, ColorSlots const& slots);

// The file form of the slots: "7\r\n5\r\n4\r\n1\r\n10\r\n" for the defaults.
std::string colorFileContent(ColorSlots const& slots);

// The slots a COLORS.DAT content gives.
ColorSlots colorSlotsFrom(std::string const& content);

// The background and the colour of attribute 1 come from slots 1 and 4.
void applyPalette(console::Screen& screen, ColorSlots const& slots);

}
