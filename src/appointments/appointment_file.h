#pragma once
#include <string_view>

#include "appointments/appointment_header.h"

namespace appointments {

inline constexpr char const* appointmentFileName = "DATEDATA.DAT";

struct Date {
    int year;
    int month;
    int day;
    bool operator==(Date const&) const = default;
};

// The date a listing shows, with what depends on the date alone worked out
// once: a listing asks fallsOn of every header of the file.
class ListingDay {
public:
    // weekday: the date's, 0 = Sunday.
    ListingDay(Date date, int weekday, Date today) : date_ {date}
    {
        for (int code = 0; code < eachDayUntilDone; ++code)
            fallsByCode_[code] = (kinds[static_cast<std::size_t>(code)].weekdays & weekdayBit(weekday)) != 0;
        fallsByCode_[eachDayUntilDone] = date == today;
    }

    // True when the appointment of this header falls on the date. To-do items
    // fall on today only; single days on their month and day in every year;
    // an unknown kind on no date.
    bool fallsOn(std::string_view header) const
    {
        std::optional<HeaderFields> const fields = readHeader(header);
        if (!fields)
            return false;
        if (fields->code == singleDay)
            return date_.month == fields->month && date_.day == fields->day;
        return fields->code >= 0 && fields->code < singleDay && fallsByCode_[fields->code];
    }

private:
    Date date_;
    // By kind code 0 ... 9.
    bool fallsByCode_[singleDay] {};
};

}
