#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appointments/stored_appointments.h"
#include "console/line_source.h"

namespace syncing {

using appointments::StoredAppointment;

// The appointments of the appointment file in file order, each with where
// its header starts in the file, so a rewrite can leave out an appointment's
// bytes and keep every other byte as it stands.
struct StoredFile {
    std::vector<StoredAppointment> appointments;
    std::vector<std::uint64_t> starts;
};

StoredFile readStoredFile(console::LineSource& lines);

// The fingerprint of each appointment of the file in file order (see
// appointments::fingerprintOf), read with nothing kept of the lines.
std::vector<std::uint64_t> appointmentFingerprints(console::LineSource& lines);

// The appointments of lines that each end in CR LF, as the import makes them.
std::vector<StoredAppointment> appointmentsOf(std::string_view lines);

// The fingerprint of a file's bytes, taken as one line.
std::uint64_t bytesFingerprint(std::string_view bytes);

}
