/*
 * Turns what a user types into the strings an appointment is stored as: a header in one of two
 * forms, month and day fields, and text lines. Month and day go through twoDigitField first, since
 * singleDayHeader joins its parts unchecked. The month comes before the day, because dayField
 * takes its limit from the finished month field.
 */
#include "appointments/entry_lines.h"

#include "appointments/appointment_file.h"
#include "calendar/month_tables.h"

namespace appointments {

namespace {

// The value of two digits.
int twoDigitValue(std::string_view field)
{
    return 10 * (field[0] - '0') + (field[1] - '0');
}

}

// The parameter kindChar is the character itself and hides the function of that name in here.
std::string datedHeader(std::string_view todayString, char kindChar)
{
    std::string header {"@"};
    header += todayString;
    header += kindChar;
    return header;
}

std::string singleDayHeader(std::string_view month, std::string_view day, std::string_view todayYearText)
{
    std::string header {"@"};
    header += month;
    header += '-';
    header += day;
    header += '-';
    header += todayYearText;
    header += kindChar(singleDay);
    return header;
}

std::optional<std::string> twoDigitField(std::string_view reply, int highest)
{
    std::string field {reply};
    // Padding comes before the length test, so "5" passes as "05" while "" and "005" are refused.
    if (field.size() == 1)
        field.insert(field.begin(), '0');
    if (field.size() != 2)
        return std::nullopt;
    // Without this test "1/" would count as 10 - 1 = 9 and pass the range check.
    for (char character : field)
        if (character < '0' || character > '9')
            return std::nullopt;
    int const value = twoDigitValue(field);
    if (value < 1 || value > highest)
        return std::nullopt;
    return field;
}

std::optional<std::string> dayField(std::string_view reply, std::string_view monthField)
{
    return twoDigitField(reply, calendar::mostDaysIn(twoDigitValue(monthField)));
}

std::string storedTextLine(std::string_view typed)
{
    // The blank goes in before the cut, so a 35-character line beginning with "@" grows to 36 and
    // loses its last character.
    std::string line = isHeaderLine(typed) ? " " + std::string {typed} : std::string {typed};
    if (line.size() > longestTextLine)
        line.resize(longestTextLine);
    return line;
}

}
