#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace appointments {

// The longest text line an appointment stores.
inline constexpr std::size_t longestTextLine = 35;

// The most lines one appointment holds, its closing empty line included.
inline constexpr std::size_t mostTextLines = 252;

// The header of an appointment of kind character 0 ... 9: "@", the storing
// date "mm-dd-yyyy" as the clock gives it, the kind character.
std::string datedHeader(std::string_view todayString, char kindChar);

// The header of a single-day appointment: "@", its month and day, two digits
// each, and the year of today, joined by "-", then ":".
std::string singleDayHeader(std::string_view month, std::string_view day, std::string_view todayYearText);

// The month or day as the header holds it, from a typed reply: two digits
// from "01" to the highest ("12" for a month, "31" for a day), a single digit
// taking a leading 0. nullopt for a reply that gives no such value.
std::optional<std::string> twoDigitField(std::string_view reply, int highest);

// The day of a single-day appointment as the header holds it, for the month
// as the header holds it: a day the month has in some year, 29 February
// included, since the appointment comes back every year. nullopt for a reply
// that gives no such day.
std::optional<std::string> dayField(std::string_view reply, std::string_view monthField);

// A typed line as it is stored: its first 35 characters. A line beginning
// with "@" would read back as a header, so it is stored after a blank and
// then cut; every character the user sees stays where the line is short
// enough.
std::string storedTextLine(std::string_view typed);

}
