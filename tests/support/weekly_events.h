#pragma once
#include <string>

namespace testing_support {

// An iCalendar file of weekly events, each imported as one appointment of its
// own: every Tuesday at 09:30, "Event 1", "Event 2", ...
inline std::string weeklyEvents(int count)
{
    std::string events = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//daywise tests//EN\r\n";
    for (int i = 1; i <= count; ++i)
        events += "BEGIN:VEVENT\r\nUID:" + std::to_string(i)
            + "\r\nDTSTART:20270105T093000\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Event " + std::to_string(i)
            + "\r\nEND:VEVENT\r\n";
    return events + "END:VCALENDAR\r\n";
}

}
