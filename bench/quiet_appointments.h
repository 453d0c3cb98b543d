#pragma once
#include <string>

// A DATEDATA.DAT of appointments of three lines each, single days on the 15th
// of January to November, so that none falls on 22 December and a listing of
// that day only needs to look at the headers.
inline std::string quietAppointments(int count)
{
    std::string file;
    for (int number = 0; number < count; ++number) {
        int const month = 1 + number % 11;
        file += "@" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-15-1994:\r\n";
        file += "Appointment number " + std::to_string(number) + "\r\nsecond line of it\r\n\r\n";
    }
    return file;
}
