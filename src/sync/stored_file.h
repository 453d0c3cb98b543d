#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appointments/stored_appointments.h"
#include "console/line_source.h"

namespace syncing {

using appointments::StoredAppointment;

// The appointment file as the sync reads it: the lines before the first
// header (none in a file this system wrote), then the appointments in file
// order.
struct StoredFile {
    std::vector<std::string> prelude;
    std::vector<StoredAppointment> appointments;
    // A line as long as the reader gives, which may be the start of a longer
    // one: a file written back from these lines would lose the rest.
    bool longLine = false;
};

// The lines of a file, with longLine set for one of at least longestLine
// bytes.
StoredFile readStoredFile(console::LineSource& lines, std::size_t longestLine);

// The appointments of lines that each end in CR LF, as the import makes them.
std::vector<StoredAppointment> appointmentsOf(std::string_view lines);

// The file's content with CR LF line ends.
std::string fileText(StoredFile const& file);

// The fingerprint of a file's bytes, taken as one line.
std::uint64_t bytesFingerprint(std::string_view bytes);

}
