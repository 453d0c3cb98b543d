#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appointments/appointment_lines.h"
#include "appointments/lines_fingerprint.h"

namespace appointments {

// The kind of an appointment as the erase list names it after its number,
// 29 characters: ")     Every Monday:  " and blanks, ")     Every Weekday: ",
// ")     Single day (07-04):    " and so on. A header of no known kind, or one
// too short to have a kind, gets no label.
std::string kindLabel(std::string_view header);

// The fingerprint of each appointment's lines, its header and the text lines
// under it, numbered from 1 as the erase list numbers them, taken from the
// lines of the file in order.
class ListedAppointments {
public:
    void take(std::string_view line);

    std::size_t count() const { return appointments_.size(); }
    // number from 1 to count().
    std::uint64_t fingerprintOf(std::size_t number) const { return appointments_[number - 1].value(); }

private:
    AppointmentLines lines_;
    std::vector<LinesFingerprint> appointments_;
};

// Tells, line by line in file order, which lines an erase keeps: all but the
// header of the chosen appointment and the text lines under it. Appointments
// count from 1 by their headers; lines before the first header belong to none
// and stay. A number that names no appointment (0, negative, fractional,
// beyond the last) keeps every line.
class AppointmentRemoval {
public:
    explicit AppointmentRemoval(float chosenNumber) : chosenNumber_ {chosenNumber} { }

    bool keeps(std::string_view line);

    // The fingerprint of the lines keeps has dropped so far.
    std::uint64_t removedFingerprint() const { return removed_.value(); }

private:
    float chosenNumber_;
    AppointmentLines lines_;
    LinesFingerprint removed_;
};

}
