/*
 * Formats a moment in UTC; gmtime_r fills a local structure, so concurrent calls share no state.
 */
#include "icalendar/utc_stamp.h"

#include <ctime>

namespace icalendar {

std::string utcStamp(std::chrono::system_clock::time_point now)
{
    std::time_t const seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc {};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}
