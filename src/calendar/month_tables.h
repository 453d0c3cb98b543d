#pragma once
#include <array>
#include <string_view>

namespace calendar {

// Month names and common-year lengths, January first (index 1 ... 12).
inline constexpr std::array<std::string_view, 13> monthName {"", "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
inline constexpr std::array<int, 13> monthLength {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The most days a month 1 ... 12 has in any year: 29 for February.
constexpr int mostDaysIn(int month)
{
    return month == 2 ? 29 : monthLength[static_cast<std::size_t>(month)];
}

// Weekday names by weekday number, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> weekdayName {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
    "Friday", "Saturday"};

}
