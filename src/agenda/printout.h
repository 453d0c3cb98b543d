#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "agenda/agenda_dates.h"
#include "appointments/appointment_file.h"
#include "console/clock.h"
#include "console/fatal_error.h"
#include "console/text_output.h"

namespace agenda {

// The printouts write to out and say what went wrong in one line on errors.
// They read the appointment file of files and never create or change a file,
// but for the import.
struct Streams {
    console::TextOutput& out;
    console::TextOutput& errors;
};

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

// Today by the clock, as its text (MM-DD-YYYY) and as a day; nullopt, said
// on errors, when the clock gives no date.
std::optional<std::string> clockTodayText(console::Clock& clock, console::TextOutput& errors);
std::optional<Day> clockToday(console::Clock& clock, console::TextOutput& errors);

}
