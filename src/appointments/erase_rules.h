#pragma once
#include <string>
#include <string_view>

namespace appointments {

// The kind of an appointment as the erase list names it after its number,
// 29 characters: ")     Every Monday:  " and blanks, ")     Every Weekday: ",
// ")     Single day (07-04):    " and so on. A header of no known kind, or one
// too short to have a kind, gets no label.
std::string kindLabel(std::string_view header);

// Tells, line by line in file order, which lines an erase keeps: all but the
// header of the chosen appointment and the text lines under it. Appointments
// count from 1 by their headers; lines before the first header belong to none
// and stay. A number that names no appointment (0, negative, fractional,
// beyond the last) keeps every line.
class AppointmentRemoval {
public:
    explicit AppointmentRemoval(float chosenNumber) : chosenNumber_ {chosenNumber} { }

    bool keeps(std::string_view line);

private:
    float chosenNumber_;
    long headersSeen_ = 0;
    bool inChosen_ = false;
};

}
