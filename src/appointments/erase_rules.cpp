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
        label += header.substr(1, 5);
        label += singleDayLabelEnd;
    }
    return label;
}

bool AppointmentRemoval::keeps(std::string_view line)
{
    if (isHeaderLine(line)) {
        ++headersSeen_;
        inChosen_ = static_cast<float>(headersSeen_) == chosenNumber_;
    }
    if (inChosen_)
        removed_.add(line);
    return !inChosen_;
}

void LinesFingerprint::add(std::string_view line)
{
    constexpr std::uint64_t prime = 1099511628211u;
    for (char const character : line)
        value_ = (value_ ^ static_cast<unsigned char>(character)) * prime;
    value_ = (value_ ^ static_cast<unsigned char>('\n')) * prime;
}

void ListedAppointments::take(std::string_view line)
{
    if (isHeaderLine(line))
        appointments_.emplace_back();
    if (!appointments_.empty())
        appointments_.back().add(line);
}

}
