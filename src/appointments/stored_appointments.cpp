#include "appointments/stored_appointments.h"

#include "appointments/appointment_header.h"

namespace appointments {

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
