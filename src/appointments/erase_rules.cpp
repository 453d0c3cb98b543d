#include "appointments/erase_rules.h"

#include "appointments/appointment_file.h"
#include "calendar/month_tables.h"

namespace appointments {

namespace {

std::string weeklyLabel(int weekday)
{
    std::string_view const name = calendar::weekdayName[static_cast<std::size_t>(weekday)];
    return ")     Every " + std::string {name} + ":  " + std::string(14 - name.size(), ' ');
}

}

std::string kindLabel(std::string_view header)
{
    std::optional<int> const code = kindCode(header);
    if (!code)
        return {};
    if (*code >= 0 && *code <= 6)
        return weeklyLabel(*code);
    switch (*code) {
    case everyWeekday:
        return ")     Every Weekday:         ";
    case everyWeekendDay:
        return ")     Each Weekend day:      ";
    case eachDayUntilDone:
        return ")     Each day until done:   ";
    case singleDay:
        return ")     Single day (" + std::string {header.substr(1, 5)} + "):    ";
    default:
        return {};
    }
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
