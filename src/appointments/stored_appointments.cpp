/*
 * Cuts the lines of an appointment file into appointments and gives each two identities: a
 * fingerprint over its whole header and lines, and a text key that keeps just part of a header it
 * can read. The reader stays one header ahead, because an appointment ends only where the next
 * header or the end of the file is met.
 */
#include "appointments/stored_appointments.h"

#include "appointments/appointment_header.h"
#include "appointments/lines_fingerprint.h"

namespace appointments {

std::uint64_t fingerprintOf(StoredAppointment const& appointment)
{
    LinesFingerprint fingerprint;
    fingerprint.add(appointment.header);
    for (std::string const& line : appointment.lines)
        fingerprint.add(line);
    return fingerprint.value();
}

std::string appointmentKey(StoredAppointment const& appointment)
{
    // The ? keeps an unreadable header's key apart from those that start with a number.
    std::string key = "?" + appointment.header;
    if (std::optional<HeaderFields> const fields = readHeader(appointment.header)) {
        key = std::to_string(fields->code);
        if (fields->code == singleDay)
            key += "/" + std::to_string(fields->month) + "/" + std::to_string(fields->day);
    }
    for (std::string const& line : appointment.lines) {
        key += '\n';
        key += line;
    }
    return key;
}

std::optional<StoredAppointment> StoredAppointments::next()
{
    if (!started_) {
        started_ = true;
        while (std::optional<std::string_view> const line = lines_.nextLine())
            if (isHeaderLine(*line)) {
                nextHeader_ = std::string {*line};
                break;
            }
    }
    if (!nextHeader_)
        return std::nullopt;
    StoredAppointment appointment {std::move(*nextHeader_), {}};
    // A moved-from optional still holds a value; without the reset, next() would go on returning
    // appointments after the end of the file.
    nextHeader_.reset();
    while (std::optional<std::string_view> const line = lines_.nextLine()) {
        if (isHeaderLine(*line)) {
            nextHeader_ = std::string {*line};
            break;
        }
        appointment.lines.emplace_back(*line);
    }
    return appointment;
}

}
