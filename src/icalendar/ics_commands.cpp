/*
 * Runs the two iCalendar commands, export and import, and turns their results into messages and an
 * exit status. Each does its output inside agenda::runPrintout and brings its counts out through a
 * captured variable. Messages go to the error stream, which keeps the exported calendar on the
 * output stream free of them.
 */
#include "icalendar/ics_commands.h"

#include <string>

#include "agenda/printout.h"
#include "appointments/appointment_file.h"
#include "console/fatal_error.h"
#include "icalendar/ics_export.h"
#include "icalendar/utc_stamp.h"

namespace icalendar {

namespace {

void reportLeftOut(console::TextOutput& errors, int count, std::string_view reason)
{
    // Nothing is reported for a reason that did not occur.
    if (count == 0)
        return;
    // A count of 1 gives "1 appointment falls on no date (no such day) and is left out"; 2 gives
    // "2 appointments fall" and "are".
    errors.write("daywise: " + std::to_string(count) + (count == 1 ? " appointment falls" : " appointments fall")
        + " on no date (" + std::string {reason} + ") and " + (count == 1 ? "is" : "are") + " left out\n");
}

}

int runCalendarExport(console::Files& files, std::chrono::system_clock::time_point now, agenda::Streams streams)
{
    // Declared outside the lambda to be readable afterwards; the counts stay 0 if exportCalendar
    // throws.
    LeftOut leftOut;
    int const status
        = agenda::runPrintout(streams, [&] { leftOut = exportCalendar(files, utcStamp(now), streams.out); });
    reportLeftOut(streams.errors, leftOut.unknownKind, "unknown kind");
    reportLeftOut(streams.errors, leftOut.noSuchDay, "no such day");
    return status;
}

int runImport(console::Files& files, console::Clock& clock, CalendarInput const& input,
    agenda::TextSpelling const& spelling, agenda::Streams streams)
{
    std::optional<std::string> const today = agenda::clockTodayText(clock, streams.errors);
    if (!today)
        return 1;
    std::string const& todayText = *today;
    GatheredCalendar gathered;
    try {
        // Gathering finishes before importGathered is called, so a FatalError here ends the
        // command before that step begins.
        gathered = gatherCalendar(input, todayText, spelling);
    } catch (console::FatalError const& error) {
        streams.errors.write("daywise: cannot import: " + error.message + "\n");
        return 1;
    }
    ImportCounts counts;
    int const status = agenda::runPrintout(
        streams, [&] { counts = importGathered(files, gathered, streams.errors); }, "write");
    // The counts are assigned only when importGathered returns, so after a failure they could be
    // misleading zeros and are not printed.
    if (status == 0)
        streams.errors.write("daywise: " + std::to_string(counts.imported) + " imported, "
            + std::to_string(counts.present) + " already in " + appointments::appointmentFileName + ", "
            + std::to_string(counts.notImported) + " not imported\n");
    return status;
}

}
