/*
 * Groups lines into appointments, with AppointmentLines deciding where each line belongs. One
 * template serves both a line source and text in memory, keeping copies of the lines, while
 * appointmentFingerprints makes the same walk and keeps only hashes. Its results must equal
 * fingerprintOf for the stored appointments, or an unchanged file would no longer be recognised.
 */
#include "sync/stored_file.h"

#include <cstdint>

#include "appointments/appointment_header.h"
#include "appointments/appointment_lines.h"
#include "appointments/lines_fingerprint.h"

namespace syncing {

namespace {

// The appointments of the lines nextLine gives; offsetOf tells where a line
// stands. Lines before the first header belong to none.
template<typename NextLine, typename OffsetOf>
StoredFile storedFileOf(NextLine const& nextLine, OffsetOf const& offsetOf)
{
    StoredFile file;
    appointments::AppointmentLines sorted;
    while (std::optional<std::string_view> const line = nextLine()) {
        appointments::LinePlace const place = sorted.take(*line);
        // The header is kept apart from the lines that follow it, so this case comes first.
        if (place.opensAppointment) {
            file.appointments.push_back({std::string {*line}, {}});
            // Grows in step with the appointments; fileChange uses one index for both.
            file.starts.push_back(offsetOf(*line));
        } else if (place.appointment != 0) {
            file.appointments.back().lines.emplace_back(*line);
        }
    }
    return file;
}

}

StoredFile readStoredFile(console::LineSource& lines)
{
    return storedFileOf([&lines] { return lines.nextLine(); },
        [&lines](std::string_view line) { return lines.offsetOf(line); });
}

std::vector<std::uint64_t> appointmentFingerprints(console::LineSource& lines)
{
    std::vector<std::uint64_t> fingerprints;
    appointments::AppointmentLines sorted;
    appointments::LinesFingerprint fingerprint;
    while (std::optional<std::string_view> const line = lines.nextLine()) {
        appointments::LinePlace const place = sorted.take(*line);
        if (place.opensAppointment) {
            // An appointment is complete only when the next header or the end arrives, so a 0
            // holds its place until then: two appointments go from {0} to {h1, 0} to {h1, h2}.
            if (!fingerprints.empty())
                fingerprints.back() = fingerprint.value();
            fingerprint = {};
            fingerprints.push_back(0);
        }
        // Not an else: the header line passes through here too and can be part of its
        // appointment's fingerprint.
        if (place.appointment != 0)
            fingerprint.add(*line);
    }
    // Closes the last appointment, which no header follows; a file without headers gives an empty
    // list.
    if (!fingerprints.empty())
        fingerprints.back() = fingerprint.value();
    return fingerprints;
}

std::vector<StoredAppointment> appointmentsOf(std::string_view lines)
{
    return storedFileOf(
        [&lines]() -> std::optional<std::string_view> {
            // The view shrinks from the front with each line taken. Text after the last CR LF is
            // not returned: "A\r\nB" gives "A" and then ends.
            std::size_t const end = lines.find("\r\n");
            if (end == std::string_view::npos)
                return std::nullopt;
            std::string_view const line = lines.substr(0, end);
            lines.remove_prefix(end + 2);
            return line;
        },
        [](std::string_view) { return std::uint64_t {0}; })
        .appointments;
}

// Used both for files read from the folder and for files a sync makes, so the two fingerprints can
// be compared.
std::uint64_t bytesFingerprint(std::string_view bytes)
{
    appointments::LinesFingerprint fingerprint;
    fingerprint.add(bytes);
    return fingerprint.value();
}

}
