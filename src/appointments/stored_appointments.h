#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/line_source.h"

namespace appointments {

// An appointment as the appointment file holds it: its header and the
// lines under it, code page 437, without their line ends.
struct StoredAppointment {
    std::string header;
    std::vector<std::string> lines;
};

// The fingerprint of an appointment's header and lines (see
// LinesFingerprint). It stays the same from run to run, so the export's UIDs
// and the sync's memory of an appointment do too.
std::uint64_t fingerprintOf(StoredAppointment const& appointment);

// What an appointment holds, its storing date left out: its kind, a single
// day's month and day, and its text lines; one of no kind keeps its whole
// header. Two appointments with the same key fall on the same days with the
// same text.
std::string appointmentKey(StoredAppointment const& appointment);

// The appointments of the file one at a time, in file order, each a header
// line with the text lines under it up to the next header; lines before the
// first header belong to no appointment and are passed over.
class StoredAppointments {
public:
    explicit StoredAppointments(console::LineSource& lines) : lines_ {lines} { }

    std::optional<StoredAppointment> next();

private:
    console::LineSource& lines_;
    // The header read last, which opens the next appointment.
    std::optional<std::string> nextHeader_;
    bool started_ = false;
};

}
