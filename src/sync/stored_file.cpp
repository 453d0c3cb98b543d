#include "sync/stored_file.h"

#include <cstdint>

#include "appointments/appointment_header.h"
#include "appointments/appointment_lines.h"
#include "appointments/lines_fingerprint.h"
#include "console/records.h"

namespace syncing {

namespace {

template<typename NextLine>
StoredFile storedFileOf(NextLine const& nextLine, std::size_t longestLine = SIZE_MAX)
{
    StoredFile file;
    appointments::AppointmentLines sorted;
    while (std::optional<std::string_view> const line = nextLine()) {
        file.longLine = file.longLine || line->size() >= longestLine;
        appointments::LinePlace const place = sorted.take(*line);
        if (place.opensAppointment)
            file.appointments.push_back({std::string {*line}, {}});
        else if (place.appointment == 0)
            file.prelude.emplace_back(*line);
        else
            file.appointments.back().lines.emplace_back(*line);
    }
    return file;
}

}

StoredFile readStoredFile(console::LineSource& lines, std::size_t longestLine)
{
    return storedFileOf([&lines] { return lines.nextLine(); }, longestLine);
}

std::vector<StoredAppointment> appointmentsOf(std::string_view lines)
{
    return storedFileOf([&lines]() -> std::optional<std::string_view> {
        std::size_t const end = lines.find("\r\n");
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view const line = lines.substr(0, end);
        lines.remove_prefix(end + 2);
        return line;
    }).appointments;
}

std::string fileText(StoredFile const& file)
{
    std::string text;
    for (std::string const& line : file.prelude)
        text += console::lineForm(line);
    for (StoredAppointment const& appointment : file.appointments) {
        text += console::lineForm(appointment.header);
        for (std::string const& line : appointment.lines)
            text += console::lineForm(line);
    }
    return text;
}

std::uint64_t bytesFingerprint(std::string_view bytes)
{
    appointments::LinesFingerprint fingerprint;
    fingerprint.add(bytes);
    return fingerprint.value();
}

}
