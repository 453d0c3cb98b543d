/*
 * Reads iCalendar components through a module loaded at run time and turns what it reports into
 * CalendarItems. readItems gives the text to a ComponentSplitter, which hands the lines of each
 * component to readComponent; that calls the module, and the module's callback stores the item
 * converted by itemOf. The module handle and its function pointer are looked up once and shared by
 * later calls. Unreadable text comes back as a message, while a module that cannot be used throws
 * FatalError.
 */
#include "icalendar/ics_reader.h"

#include <array>

#include <dlfcn.h>

#include "console/fatal_error.h"
#include "icalendar/ical_module/ical_module.h"
#include "icalendar/ics_components.h"
#include "platform/module_loader.h"

namespace icalendar {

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

std::optional<agenda::Day> dateOf(int year, int month, int day)
{
    // The ranges are checked before the casts, which would turn a negative number into a huge one.
    // ok() then refuses days that the month lacks: 2026-02-30 passes the ranges but gives nullopt.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    agenda::Day const date {std::chrono::year {year}, std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    return date.ok() ? std::optional<agenda::Day> {date} : std::nullopt;
}

CalendarRule::Frequency frequencyOf(DaywiseFrequency frequency)
{
    switch (frequency) {
    case daywiseDaily: return CalendarRule::Frequency::Daily;
    case daywiseWeekly: return CalendarRule::Frequency::Weekly;
    case daywiseYearly: return CalendarRule::Frequency::Yearly;
    // Any other frequency stays visible as Other instead of passing for one of the three known
    // ones.
    default: return CalendarRule::Frequency::Other;
    }
}

CalendarItem::Status statusOf(DaywiseStatus status)
{
    switch (status) {
    case daywiseCompleted: return CalendarItem::Status::Completed;
    case daywiseCancelled: return CalendarItem::Status::Cancelled;
    default: return CalendarItem::Status::Open;
    }
}

bool isClockTime(int hour, int minute, int second)
{
    // Second 60 is allowed because a leap second is written that way.
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
}

CalendarItem itemOf(DaywiseCalendarItem const& read)
{
    CalendarItem item {read.isTask ? CalendarItem::Component::Task : CalendarItem::Component::Event};
    item.hasStart = read.hasStart != 0;
    // hasStart is kept apart from start: when it is true and start is empty, the item names a date
    // that does not exist.
    item.start = dateOf(read.startYear, read.startMonth, read.startDay);
    // A negative hour stands for no time of day and is no error. Otherwise 09:30:15 becomes 60 * 9
    // + 30 = 570; the seconds are checked but not kept.
    if (read.startHour >= 0) {
        if (isClockTime(read.startHour, read.startMinute, read.startSecond))
            item.startMinute = 60 * read.startHour + read.startMinute;
        else
            item.impossibleTime = true;
    }
    item.longerThanADay = read.longerThanADay != 0;
    item.status = statusOf(read.status);
    item.ruleCount = read.ruleCount;
    item.rule = CalendarRule {frequencyOf(read.frequency), read.interval, read.bounded != 0, read.byWeekdays,
        read.byMonth, read.byMonthDay, read.otherParts != 0};
    item.exceptions = read.exceptions != 0;
    item.changesInstance = read.changesInstance != 0;
    item.uid = read.uid;
    item.summary = read.summary;
    item.description = read.description;
    item.exactLines = read.exactLines;
    return item;
}

}

ReadComponent readComponent(std::vector<std::string>& lines)
{
    // If the load throws, the static stays uninitialized and the next call tries again.
    static void* const module = loadIcalModule();
    // dlsym returns an untyped pointer; decltype takes the type from the function's declaration,
    // so the two cannot drift apart in this program.
    static auto const read = reinterpret_cast<decltype(&daywiseReadComponent)>(::dlsym(module, "daywiseReadComponent"));
    if (!read)
        throw console::FatalError {std::string {"the iCalendar module "} + moduleName + " is not of this daywise"};
    // The pointers lead into the strings of lines, which must not be resized or moved until the
    // module returns.
    std::vector<char*> starts;
    starts.reserve(lines.size());
    for (std::string& line : lines)
        starts.push_back(line.data());
    ReadComponent component;
    // Without captures the lambda converts to a plain function pointer; the component to fill
    // travels through context instead.
    auto const take = [](void* context, DaywiseCalendarItem const* item) {
        static_cast<ReadComponent*>(context)->item = itemOf(*item);
    };
    std::array<char, 256> failure {};
    if (!read(starts.data(), starts.size(), take, &component, failure.data(), failure.size()))
        component.failure = failure.data();
    return component;
}

std::variant<std::vector<CalendarItem>, std::string> readItems(std::string_view text)
{
    std::vector<CalendarItem> items;
    std::string failure;
    ComponentSplitter splitter {[&](std::vector<std::string>& lines, std::uint64_t) {
                                    ReadComponent read = readComponent(lines);
                                    // Only the first failure is kept, here and in the second
                                    // callback, so the message is about the earliest problem
                                    // reported.
                                    if (!read.failure.empty() && failure.empty())
                                        failure = std::move(read.failure);
                                    if (read.item)
                                        items.push_back(std::move(*read.item));
                                },
        [&](std::uint64_t, std::string const& reason) {
            if (failure.empty())
                failure = reason;
        }};
    splitter.feed(text);
    splitter.finish();
    // One failure outweighs all items read, even those before it. A text that has a BEGIN but no
    // event or task gives an empty list, not an error.
    if (!failure.empty())
        return failure;
    if (!splitter.foundBegin())
        return std::string {"not iCalendar"};
    return items;
}

}
