#pragma once
#include <chrono>
#include <string>

namespace icalendar {

// A moment as an iCalendar UTC date-time, "yyyymmddThhmmssZ": the DTSTAMP
// of what the export writes.
std::string utcStamp(std::chrono::system_clock::time_point now);

}
