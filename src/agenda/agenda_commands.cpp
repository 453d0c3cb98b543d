#include "agenda/agenda_commands.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "agenda/agenda_print.h"
#include "agenda/agenda_search.h"
#include "agenda/ics_export.h"
#include "agenda/ics_import_text.h"
#include "appointments/appointment_file.h"
#include "console/fatal_error.h"

namespace agenda {

namespace {

// Runs a printout; a file that cannot be read and output that cannot be
// written each end it with one line on errors and status 1.
template<typename Printout>
int runPrintout(Streams streams, Printout const& printout, std::string_view failedStep = "read")
{
    try {
        printout();
    } catch (console::FatalError const& error) {
        std::error_code ignored;
        std::filesystem::path const where = std::filesystem::current_path(ignored) / appointments::appointmentFileName;
        streams.out.flush();
        streams.errors.write(
            "daywise: cannot " + std::string {failedStep} + " " + where.string() + ": " + error.message + "\n");
        return 1;
    }
    if (!streams.out.flush()) {
        streams.errors.write("daywise: cannot write to standard output\n");
        return 1;
    }
    return 0;
}

// Today by the clock; nullopt, said on errors, when the clock gives no date.
std::optional<Day> clockToday(console::Clock& clock, console::TextOutput& errors)
{
    std::string const todayText = clock.todayString();
    std::optional<Day> const today = dateFromText(todayText);
    if (!today)
        errors.write("daywise: the system clock gives no date (" + todayText + ")\n");
    return today;
}

void reportLeftOut(console::TextOutput& errors, int count, std::string_view reason)
{
    if (count == 0)
        return;
    errors.write("daywise: " + std::to_string(count) + (count == 1 ? " appointment falls" : " appointments fall")
        + " on no date (" + std::string {reason} + ") and " + (count == 1 ? "is" : "are") + " left out\n");
}

std::string utcStamp(std::chrono::system_clock::time_point now)
{
    std::time_t const seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc {};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}

int runAgenda(console::Files& files, console::Clock& clock, std::optional<std::string> const& dateText, int days,
    TextSpelling const& spelling, Streams streams)
{
    std::optional<Day> const today = clockToday(clock, streams.errors);
    if (!today)
        return 1;
    std::optional<Day> const first = dateText ? dateFromText(*dateText) : today;
    if (!first) {
        streams.errors.write("daywise: " + *dateText + " is no date of the calendar\n");
        return 2;
    }
    return runPrintout(streams, [&] { printAgenda(files, {*first, days, *today}, spelling, streams.out); });
}

int runSearch(console::Files& files, console::Clock& clock, std::string_view text, TextSpelling const& spelling,
    Streams streams)
{
    std::optional<Day> const today = clockToday(clock, streams.errors);
    if (!today)
        return 2;
    // A character code page 437 lacks is in no appointment: it comes out "?",
    // which must not stand for any character.
    std::string const searched = cp437OfUtf8(text, Controls::Replaced);
    if (std::ranges::count(searched, '?') != std::ranges::count(text, '?'))
        return 1;
    std::size_t found = 0;
    if (runPrintout(streams, [&] { found = printSearch(files, searched, *today, spelling, streams.out); }) != 0)
        return 2;
    return found > 0 ? 0 : 1;
}

int runCalendarExport(console::Files& files, std::chrono::system_clock::time_point now, Streams streams)
{
    LeftOut leftOut;
    int const status = runPrintout(streams, [&] { leftOut = exportCalendar(files, utcStamp(now), streams.out); });
    reportLeftOut(streams.errors, leftOut.unknownKind, "unknown kind");
    reportLeftOut(streams.errors, leftOut.noSuchDay, "no such day");
    return status;
}

int runImport(console::Files& files, console::Clock& clock, CalendarInput const& input, TextSpelling const& spelling,
    Streams streams)
{
    std::string const todayText = clock.todayString();
    if (!dateFromText(todayText)) {
        streams.errors.write("daywise: the system clock gives no date (" + todayText + ")\n");
        return 1;
    }
    GatheredCalendar gathered;
    try {
        gathered = gatherCalendar(input, todayText, spelling);
    } catch (console::FatalError const& error) {
        streams.errors.write("daywise: cannot import: " + error.message + "\n");
        return 1;
    }
    ImportCounts counts;
    int const status = runPrintout(
        streams, [&] { counts = importGathered(files, gathered, streams.errors); }, "write");
    if (status == 0)
        streams.errors.write("daywise: " + std::to_string(counts.imported) + " imported, "
            + std::to_string(counts.present) + " already in " + appointments::appointmentFileName + ", "
            + std::to_string(counts.notImported) + " not imported\n");
    return status;
}

}
