#pragma once
#include <cstddef>
#include <string_view>

#include "appointments/appointment_header.h"

namespace appointments {

// Where a line of the appointment file stands among the appointments.
struct LinePlace {
    // The appointment the line belongs to, counted from 1 by the headers; 0
    // for a line before the first header, which belongs to none.
    std::size_t appointment;
    // The line is that appointment's header.
    bool opensAppointment;
};

// Sorts the lines of the appointment file into appointments, taken in file
// order: a header line opens the next appointment and every other line, the
// empty one included, is a text line of the one above it.
class AppointmentLines {
public:
    LinePlace take(std::string_view line)
    {
        bool const header = isHeaderLine(line);
        if (header)
            ++count_;
        return {count_, header};
    }

    // The appointments opened so far.
    std::size_t count() const { return count_; }

private:
    std::size_t count_ = 0;
};

}
