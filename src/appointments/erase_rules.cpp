/*
 * Labels appointments for the erase list, fingerprints them as listed and picks the lines an erase
 * drops. Listing and removal each number lines through their own AppointmentLines, so a number
 * means the same appointment in both as long as each gets the whole file in order.
 */
#include "appointments/erase_rules.h"

#include "appointments/appointment_file.h"

namespace appointments {

std::string kindLabel(std::string_view header)
{
    std::optional<HeaderFields> const fields = readHeader(header);
    KindFacts const* const kind = fields ? kindFacts(fields->code) : nullptr;
    if (!kind)
        return {};
    std::string label {kind->label};
    if (fields->code == singleDay) {
        // Characters 2 to 6 of the header, "07-04" in "@07-04-1994:", bring the label to 18 + 5 +
        // 6 = 29.
        label += header.substr(1, 5);
        label += singleDayLabelEnd;
    }
    return label;
}

bool AppointmentRemoval::keeps(std::string_view line)
{
    LinePlace const place = lines_.take(line);
    // Without the first test, number 0 would drop the lines before the first header.
    bool const chosen = place.appointment > 0 && static_cast<float>(place.appointment) == chosenNumber_;
    if (chosen)
        removed_.add(line);
    return !chosen;
}

void ListedAppointments::take(std::string_view line)
{
    LinePlace const place = lines_.take(line);
    // A header gets its fingerprint first, so it is added to its own appointment and back() has an
    // element.
    if (place.opensAppointment)
        appointments_.emplace_back();
    if (place.appointment > 0)
        appointments_.back().add(line);
}

}
