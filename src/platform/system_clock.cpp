/*
 * Gives today's local date as text: month, day and year, joined by hyphens.
 */
#include "platform/system_clock.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::string SystemClock::todayString()
{
    std::time_t const now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    // tm_mon counts from 0, so 4 gives "05"; the remainder keeps the year within four digits.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, (local.tm_year + 1900) % 10000);
    return text;
}

}
