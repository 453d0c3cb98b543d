/*
 * Settles what a command needs, runs its printout and turns the result into an exit status with
 * one-line messages on the error stream. The agenda and import commands return early when the
 * clock gives no date, before any output starts. The work goes as a lambda to runPrintout, which
 * turns a thrown FatalError or a failed flush into status 1. Counts come back through variables
 * the lambdas capture by reference, so they are read after runPrintout returns.
 */
#include "agenda/agenda_commands.h"

#include <filesystem>

#include "agenda/agenda_print.h"
#include "agenda/ics_export.h"
#include "agenda/ics_import.h"
#include "agenda/ics_reader.h"
#include "agenda/utc_stamp.h"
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
        // The overload with an error code does not throw when the current directory is gone; the
        // message then names the bare file.
        std::error_code ignored;
        std::filesystem::path const where = std::filesystem::current_path(ignored) / appointments::appointmentFileName;
        // Flushed first so that lines already printed come before the message when both streams
        // share a terminal.
        streams.out.flush();
        streams.errors.write(
            "daywise: cannot " + std::string {failedStep} + " " + where.string() + ": " + error.message + "\n");
        return 1;
    }
    // A full disk or closed pipe may show up as late as this flush.
    if (!streams.out.flush()) {
        streams.errors.write("daywise: cannot write to standard output\n");
        return 1;
    }
    return 0;
}

void reportLeftOut(console::TextOutput& errors, int count, std::string_view reason)
{
    if (count == 0)
        return;
    errors.write("daywise: " + std::to_string(count) + (count == 1 ? " appointment falls" : " appointments fall")
        + " on no date (" + std::string {reason} + ") and " + (count == 1 ? "is" : "are") + " left out\n");
}

}

int runAgenda(console::Files& files, console::Clock& clock, std::optional<std::string> const& dateText, int days,
    TextSpelling const& spelling, Streams streams)
{
    std::string const todayText = clock.todayString();
    std::optional<Day> const today = dateFromText(todayText);
    if (!today) {
        streams.errors.write("daywise: the system clock gives no date (" + todayText + ")\n");
        return 1;
    }
    // Today was checked above, so an empty first means dateText is set, and the message below can
    // dereference it.
    std::optional<Day> const first = dateText ? dateFromText(*dateText) : today;
    if (!first) {
        streams.errors.write("daywise: " + *dateText + " is no date of the calendar\n");
        return 2;
    }
    return runPrintout(streams, [&] { printAgenda(files, {*first, days, *today}, spelling, streams.out); });
}

int runCalendarExport(console::Files& files, std::chrono::system_clock::time_point now, Streams streams)
{
    LeftOut leftOut;
    // The counts are set before the final flush, so they are reported even when that flush fails.
    int const status = runPrintout(streams, [&] { leftOut = exportCalendar(files, utcStamp(now), streams.out); });
    reportLeftOut(streams.errors, leftOut.unknownKind, "unknown kind");
    reportLeftOut(streams.errors, leftOut.noSuchDay, "no such day");
    return status;
}

int runImport(console::Files& files, console::Clock& clock, std::string_view calendarText, Streams streams)
{
    std::string const todayText = clock.todayString();
    if (!dateFromText(todayText)) {
        streams.errors.write("daywise: the system clock gives no date (" + todayText + ")\n");
        return 1;
    }
    std::vector<CalendarItem> items;
    try {
        // The whole calendar is parsed before importItems runs, so text that fails here leaves the
        // appointment file untouched.
        items = readCalendar(calendarText);
    } catch (console::FatalError const& error) {
        streams.errors.write("daywise: cannot import: " + error.message + "\n");
        return 1;
    }
    ImportCounts counts;
    int const status = runPrintout(
        streams, [&] { counts = importItems(files, todayText, items, streams.errors); }, "write");
    if (status == 0)
        streams.errors.write("daywise: " + std::to_string(counts.imported) + " imported, "
            + std::to_string(counts.present) + " already in " + appointments::appointmentFileName + ", "
            + std::to_string(counts.notImported) + " not imported\n");
    return status;
}

}
