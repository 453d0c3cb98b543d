#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "appointments/appointment_file.h"

namespace agenda {

// A date of the Gregorian calendar, years 1 to 9999.
using Day = std::chrono::year_month_day;

// The date of a text "mm-dd-yyyy"; nullopt for any other text and for a date
// that does not exist (02-30-2026) or lies in year 0.
std::optional<Day> dateFromText(std::string_view text);

appointments::Date appointmentDate(Day day);

// 0 = Sunday ... 6 = Saturday, by the calendar the strip draws.
int weekdayNumber(Day day);

Day nextDay(Day day);

// The date in words, as the agenda heads a day: "Tuesday, December 22, 2026".
std::string dayText(Day day);

}
