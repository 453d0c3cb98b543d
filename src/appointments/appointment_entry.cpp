#include "appointments/appointment_entry.h"

#include <optional>
#include <string>
#include <vector>

#include "appointments/appointment_file.h"
#include "appointments/entry_lines.h"
#include "console/menu_bar.h"
#include "console/prompt.h"
#include "console/prompt_row.h"
#include "console/records.h"

namespace appointments {

using console::LineEnd;

namespace {

constexpr std::string_view kindMenuText
    = "WEEKLY(Mondays,etc)-  WEEKDAYS-  WEEKENDS-  SINGLE DAY-  EACH DAY UNTIL DONE";
constexpr std::string_view weekdayMenuText
    = "   DAY OF WEEK:   0=SUN   1=MON   2=TUE   3=WED   4=THUR   5=FRI   6=SAT      ";
constexpr std::string_view monthPrompt = "MONTH (ENTER 0 THEN NUMBER IF UNDER TEN [EX. 05=MAY])";
constexpr std::string_view dayPrompt = "DAY OF THE MONTH(ENTER 0 THEN NUMBER IF UNDER TEN)";

// Attribute of the outline around the text field; its display colour is that
// of slot 4.
constexpr int entryBoxAttribute = 1;

// The kind, and for a single day the header it gets.
struct Kind {
    char kindChar;
    std::string singleDayHeader {};
};

// Asks in place until `field` takes the reply, then gives what it made of it.
// What the question wrote below the prompt row goes again.
template<typename Field>
std::string askField(console::Console& console, console::TextPos at, std::string_view prompt, Field field)
{
    for (;;) {
        console::clearPromptRow(console.screen);
        console.screen.locate(at);
        std::string const reply
            = console::askLeavingScreenAsItWas(console.screen, [&] { return console::promptText(console, prompt); });
        if (std::optional<std::string> taken = field(reply))
            return *taken;
    }
}

// Waits for a weekday digit 0 ... 6; every other key is passed over.
char askWeekday(console::Console& console)
{
    console.screen.locate({2, 3});
    console.screen.printText(weekdayMenuText, LineEnd::Yes);
    for (;;) {
        console::Key const key = console.waitKey();
        if (console::isKey(key, "0123456"))
            return key[0];
    }
}

// The kind menu and its keys; nullopt for ESC.
std::optional<Kind> chooseKind(console::Console& console, calendar::CalendarState const& calendar,
    colours::ColorSlots const& colors)
{
    console::clearPromptRow(console.screen);
    console::printMenuBar(console.screen, {2, 3}, kindMenuText, {3, 29, 41, 47, 60}, colors.text(), colors.accent());
    console.screen.setColor(colors.text());
    for (;;) {
        console::Key const key = console.waitKey();
        if (key == console::keyEscape)
            return std::nullopt;
        if (console::isKey(key, kinds[0].menuKeys))
            return Kind {askWeekday(console)};
        for (int const code : {everyWeekday, everyWeekendDay, eachDayUntilDone})
            if (console::isKey(key, kinds[static_cast<std::size_t>(code)].menuKeys))
                return Kind {kindChar(code)};
        if (console::isKey(key, kinds[singleDay].menuKeys)) {
            std::string const month = askField(console, {2, 9}, monthPrompt,
                [](std::string_view reply) { return twoDigitField(reply, 12); });
            std::string const day
                = askField(console, {2, 12}, dayPrompt, [&](std::string_view reply) { return dayField(reply, month); });
            return Kind {kindChar(singleDay), singleDayHeader(month, day, calendar.todayYearText)};
        }
    }
}

// One line typed into the boxed field on row 2 after its number; nullopt when
// ESC is typed on the empty line.
std::optional<std::string> askTextLine(console::Console& console, colours::ColorSlots const& colors, int lineNumber)
{
    console::Screen& screen = console.screen;
    console::clearPromptRow(screen);
    screen.locate({2, 2});
    screen.printText("TYPE LINE", LineEnd::No);
    screen.printNumber(static_cast<float>(lineNumber), LineEnd::No);
    screen.printText("THEN ENTER(QUITS IF BLANK):", LineEnd::No);
    screen.setColor(colors.text());
    screen.drawBox({334, 7}, {615, 16}, entryBoxAttribute);
    screen.locate({2, 41});
    std::optional<std::string> const typed
        = console::askLeavingScreenAsItWas(screen, [&] { return console::promptTextOrLeave(console, ""); });
    if (!typed)
        return std::nullopt;
    return storedTextLine(*typed);
}

// The text lines up to the empty one that ends them, which is kept. When only
// the closing line has room left, the text ends there. nullopt when the typist
// leaves with ESC on an empty line: the appointment is not stored.
std::optional<std::vector<std::string>> askTextLines(console::Console& console, colours::ColorSlots const& colors)
{
    std::vector<std::string> lines;
    while (lines.empty() || !lines.back().empty()) {
        if (lines.size() == mostTextLines - 1) {
            lines.emplace_back();
            continue;
        }
        std::optional<std::string> line = askTextLine(console, colors, static_cast<int>(lines.size()) + 1);
        if (!line)
            return std::nullopt;
        lines.push_back(std::move(*line));
    }
    return lines;
}

}

void enterAppointment(console::Console& console, calendar::CalendarState const& calendar,
    colours::ColorSlots const& colors)
{
    std::optional<Kind> const kind = chooseKind(console, calendar, colors);
    if (!kind)
        return;
    console.screen.setColor(colors.text());
    std::optional<std::vector<std::string>> const typed = askTextLines(console, colors);
    if (!typed)
        return;
    std::vector<std::string> const& lines = *typed;

    std::string const header = kind->kindChar == kindChar(singleDay)
        ? kind->singleDayHeader
        : datedHeader(console.clock.todayString(), kind->kindChar);
    std::string appointment = console::lineForm(header);
    for (std::string const& line : lines)
        appointment += console::lineForm(line);
    console.files.appendLines(appointmentFileName, appointment);
}

}
