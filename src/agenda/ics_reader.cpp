/*
 * Reads a calendar by handing its text to a function looked up in a module loaded at run time.
 * That function calls back with a plain C record per item, which is converted and appended to the
 * result. A failed load, lookup or read ends in a FatalError, so no partial list is returned.
 */
#include "agenda/ics_reader.h"

#include <dlfcn.h>

#include "agenda/ical_module/ical_module.h"
#include "console/fatal_error.h"
#include "platform/module_loader.h"

namespace agenda {

namespace {

constexpr char const* moduleName = "daywise-ical.so";

// Loaded once and kept to the end of the program.
void* loadIcalModule()
{
    std::string failure;
    if (void* module = platform::loadModule(moduleName, "the iCalendar module", failure))
        return module;
    throw console::FatalError {failure};
}

// The ranges are checked on the plain integers first, because the chrono types do not keep values
// far outside them. ok() then refuses days the month lacks, such as 30 February.
std::optional<Day> dateOf(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    Day const date {std::chrono::year {year}, std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    return date.ok() ? std::optional<Day> {date} : std::nullopt;
}

CalendarRule::Frequency frequencyOf(DaywiseFrequency frequency)
{
    switch (frequency) {
    case daywiseDaily: return CalendarRule::Frequency::Daily;
    case daywiseWeekly: return CalendarRule::Frequency::Weekly;
    case daywiseYearly: return CalendarRule::Frequency::Yearly;
    default: return CalendarRule::Frequency::Other;
    }
}

CalendarItem itemOf(DaywiseCalendarItem const& read)
{
    CalendarItem item {read.isTask ? CalendarItem::Component::Task : CalendarItem::Component::Event};
    item.start = dateOf(read.startYear, read.startMonth, read.startDay);
    // A negative minute leaves the item's default in place, while 0 is taken over as a real start
    // minute.
    if (read.startMinute >= 0)
        item.startMinute = read.startMinute;
    item.closed = read.closed != 0;
    item.ruleCount = read.ruleCount;
    item.rule = CalendarRule {frequencyOf(read.frequency), read.interval, read.bounded != 0, read.byWeekdays,
        read.byMonth, read.byMonthDay, read.otherParts != 0};
    item.exceptions = read.exceptions != 0;
    item.summary = read.summary;
    item.description = read.description;
    return item;
}

}

std::vector<CalendarItem> readCalendar(std::string_view text)
{
    // Initialised on the first call only. When loading throws, the static stays uninitialised and
    // the next call tries again.
    static void* const module = loadIcalModule();
    auto const read = reinterpret_cast<decltype(&daywiseReadCalendar)>(::dlsym(module, "daywiseReadCalendar"));
    if (!read)
        throw console::FatalError {std::string {"the iCalendar module "} + moduleName + " is not of this daywise"};
    std::vector<CalendarItem> items;
    // The lambda captures nothing so that it can convert to a plain function pointer; the vector
    // reaches it through the context argument instead.
    auto const take = [](void* context, DaywiseCalendarItem const* item) {
        static_cast<std::vector<CalendarItem>*>(context)->push_back(itemOf(*item));
    };
    char failure[256] = "";
    if (!read(text.data(), text.size(), take, &items, failure, sizeof failure))
        throw console::FatalError {failure};
    return items;
}

}
