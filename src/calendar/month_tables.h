#pragma once
#include <array>
#include <string_view>

namespace calendar {

// Month names and common-year lengths, January first (index 1 ... 12).
inline constexpr std::array<std::string_view, 13> monthName {"", "January", "February", "March",
    "April", "May", "June", "July", "August", "September", "October", "November", "December"};
inline constexpr std::array<int, 13> monthLength {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Weekday names by weekday number, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> weekdayName {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}
