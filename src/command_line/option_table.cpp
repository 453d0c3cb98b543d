/*
 * Holds the table of all command line options and the functions that check and store their values.
 * The parser finds a row by its name and calls the row's store function, which either fills a
 * field of the CommandLine and returns nothing, or returns the message that refuses the value.
 * Limits and forms are therefore checked here, while repeats, missing values and options of
 * another mode are the parser's concern. The small functions at the end answer questions about
 * rows and modes.
 */
#include "command_line/option_table.h"

#include <algorithm>
#include <charconv>

namespace daywise {

namespace {

using Stored = std::optional<std::string>;

// Nothing is returned unless the whole text is one number that fits an int. An empty text and a
// number too large come back from from_chars as errors; for "2x" it stops after the 2, so end is
// not the end of the text. A leading plus or blank is refused, but "-1" is read, which leaves the
// lower limit to the callers.
std::optional<int> wholeNumber(std::string const& text)
{
    int value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// True when text is digits and dashes in the places of form, where 9 stands
// for a digit ("99-99-9999").
bool hasForm(std::string const& text, std::string_view form)
{
    // Each character is held against the one in the same place of the form: a 9 admits any digit,
    // and anything else must match exactly. "2026-1-24" has nine characters and already fails on
    // its length.
    return text.size() == form.size() && std::ranges::equal(text, form, [](char letter, char place) {
        return place == '9' ? letter >= '0' && letter <= '9' : letter == place;
    });
}

// A date as "mm-dd-yyyy", from that form or the ISO one "yyyy-mm-dd".
std::optional<std::string> dateText(std::string const& text)
{
    // Only the shape is looked at here, not whether the month has such a day.
    if (hasForm(text, "99-99-9999"))
        return text;
    // The five characters from position 5 are month and day with their dash: "2027-03-10" gives
    // "03-10", then "-" and "2027", so "03-10-2027".
    if (hasForm(text, "9999-99-99"))
        return text.substr(5, 5) + "-" + text.substr(0, 4);
    return std::nullopt;
}

// The field is a template argument, so each instance is an ordinary function with the same
// parameters as the other store functions and can stand in a table row. It refuses nothing: an
// empty value is stored as an empty text, which still differs from an option that was not given.
template<std::optional<std::string> CommandLine::*field>
Stored storeText(CommandLine& line, std::string const& value)
{
    line.*field = value;
    return std::nullopt;
}

// The range check also keeps 0 out, which in CommandLine means that no scale was given.
Stored storeScale(CommandLine& line, std::string const& value)
{
    std::optional<int> const scale = wholeNumber(value);
    if (!scale || *scale < 1 || *scale > 16)
        return "--scale takes a whole number from 1 to 16";
    line.scale = *scale;
    return std::nullopt;
}

Stored storeDate(CommandLine& line, std::string const& value)
{
    // A refused text leaves agendaDate empty, which is what the next line tests. An accepted one
    // is always kept month first, whichever form was typed.
    line.agendaDate = dateText(value);
    if (!line.agendaDate)
        return "--date takes a date in the form MM-DD-YYYY or YYYY-MM-DD";
    return std::nullopt;
}

// Both limits are inclusive: 1 and 366 are stored, 0 and 367 are refused.
Stored storeDays(CommandLine& line, std::string const& value)
{
    std::optional<int> const days = wholeNumber(value);
    if (!days || *days < 1 || *days > 366)
        return "--days takes a whole number from 1 to 366";
    line.agendaDays = *days;
    return std::nullopt;
}

// Options are stored in the order they are given, so the later of the two finds the earlier one
// already set. That is why this function and storeDataHome each look for the other: with one check
// alone, one of the two orders would pass.
Stored storeDirectory(CommandLine& line, std::string const& value)
{
    if (line.dataHome)
        return "-C and --data-home exclude each other";
    line.directory = value;
    return std::nullopt;
}

Stored storeDataHome(CommandLine& line, std::string const&)
{
    // Tests whether a directory was given, not what it holds, so an empty one after -C counts as
    // well.
    if (line.directory)
        return "-C and --data-home exclude each other";
    line.dataHome = true;
    return std::nullopt;
}

// The value is not used: the row names none, so the parser passes an empty text.
Stored storeRaw(CommandLine& line, std::string const&)
{
    line.raw = true;
    return std::nullopt;
}

// A row gives the name, the word for its value (empty when it takes none), the mode it selects,
// the mode it belongs to, the store function, a plain description and one with roff markup. A row
// that only selects a mode has no store function, as the parser sets the mode itself; --import,
// --search and --sync select a mode and store a value too. The options of a mode have to follow
// the row that selects it. Limits named in the descriptions, such as 1 to 16, repeat those in the
// store functions.
Option const options[] = {
    {"-C", "DIR", {}, {}, storeDirectory, "work in DIR instead of the current directory; DAYWISE_DIR=DIR stands for it",
        "Work in\n.I dir\ninstead of the current directory: the data files are kept there.\n"
        "Without\n.B \\-C\nthe environment variable\n.B DAYWISE_DIR\nnames\n.I dir\nwhen it is set and not empty."},
    {"--data-home", "", {}, {}, storeDataHome,
        "work in DAYWISE_DIR, else in ${XDG_DATA_HOME:-~/.local/share}/daywise, which is created when missing "
        "(the desktop entry starts daywise so)",
        "Work in\n.BR DAYWISE_DIR ,\nor when that is not set in\n"
        ".IR ${XDG_DATA_HOME:\\-\\(ti/.local/share}/daywise ,\n"
        "created when missing: one calendar wherever\n.B daywise\nis started from.\n"
        "The desktop entry starts\n.BR \"daywise \\-\\-window \\-\\-data\\-home\" ."},
    {"--window", "", Mode::Window, {}, nullptr, "show the 640 x 350 picture in a window",
        "Show the picture in a window."},
    {"--scale", "N", {}, Mode::Window, storeScale, "N window pixels to a picture pixel across (1 to 16)",
        "make each picture pixel\n.I n\nwindow pixels wide, 1 to 16.\n"
        "Without it the largest scale whose window fits the display is chosen."},
    {"--headless", "", Mode::Headless, {}, nullptr,
        "no display: keys are read from standard input, one byte a key (0 and a scan code for an extended key); "
        "when the input is used up the run ends and the screen is written to the files below, or its text rows "
        "to standard output",
        "Run without a display, keys from standard input (see\n.BR \"FRONT ENDS\" )."},
    {"--dump", "FILE", {}, Mode::Headless, storeText<&CommandLine::dumpFile>,
        "the text rows, attributes, palette and cursor",
        "write the text rows, the attribute of every text cell as hexadecimal digits,\n"
        "the palette and the cursor to\n.IR file ."},
    {"--pixels", "FILE", {}, Mode::Headless, storeText<&CommandLine::pixelsFile>,
        "the 640 x 350 attributes as a binary PGM",
        "write the 640 \\(mu 350 attributes (0 to 15) to\n.I file\nas a binary PGM picture."},
    {"--png", "FILE", {}, Mode::Headless, storeText<&CommandLine::pngFile>, "the picture in its display colours",
        "write the picture in its display colours to\n.I file\nas a PNG picture."},
    {"--agenda", "", Mode::Agenda, {}, nullptr, "print the appointments of today and exit",
        "Print the appointments of today and exit."},
    {"--date", "MM-DD-YYYY", {}, Mode::Agenda, storeDate, "of this date instead of today; YYYY-MM-DD is taken too",
        "start from this date instead of today; the form\n.I yyyy\\-mm\\-dd\nis taken too."},
    {"--days", "N", {}, Mode::Agenda, storeDays, "of N days from it (1 to 366)",
        "print the appointments of\n.I n\ndays from the first, 1 to 366."},
    {"--raw", "", {}, Mode::Agenda, storeRaw, "print the file's own bytes (code page 437), control bytes as ?",
        "write the text as the bytes of the file (code page 437), not as the\n"
        "characters of the locale; control bytes still print as\n.BR ? ."},
    {"--ics", "", Mode::Calendar, {}, nullptr, "write the appointments as iCalendar to standard output",
        "Write every appointment as iCalendar to standard output and exit. Every\n"
        "rule starts on its first day from 1 January 1901; earlier dates are not\n"
        "exported. A to-do item is a VTODO without a date. SUMMARY is the first line\n"
        "of text, empty when there is none; DESCRIPTION the lines after it; lines\n"
        "those two cannot carry as they are also go in X-DAYWISE-LINES, so an import\n"
        "brings every appointment back as it was."},
    {"--import", "FILE", Mode::Import, {}, storeText<&CommandLine::importFile>,
        "add the events and to-dos of an iCalendar file to DATEDATA.DAT",
        "Add the events and to-dos of an iCalendar file to\n.B DATEDATA.DAT\nand exit;\n.I file\n"
        "may be\n.B \\-\nfor standard input. What the file can hold comes in: an every-year event on\n"
        "its start's month and day, a weekly event on one weekday, on Monday to Friday\n"
        "or on Saturday and Sunday, and an open to-do item. Each other item (a one-off\n"
        "date, a rule with COUNT, UNTIL, an interval or exceptions, a monthly rule, and\n"
        "so on, and a series with exceptions or changed instances) is listed on\n"
        "standard error with its date, summary and reason, and so is a component that\n"
        "cannot be read, which is skipped; a line of counts ends the output. An\n"
        "appointment already in the file is not added again. Every VCALENDAR of the\n"
        "input is read, one component at a time; a line over 1 MiB, a component over\n"
        "8 MiB or nested over 10 deep is refused, and an input over 64 MiB as a whole."},
    {"--search", "TEXT", Mode::Search, {}, storeText<&CommandLine::searchText>,
        "print each appointment whose text holds TEXT, in either case, with its kind and next date; status 1 "
        "when none does",
        "Print each appointment one of whose text lines holds\n.I text\n"
        "without regard to case, in file order, and exit: a line with its kind in\n"
        "words and the next date it falls on from today, then its text as\n.B \\-\\-agenda\n"
        "prints it. The exit status is 0 when one was printed, 1 when none was, as\n"
        ".BR grep (1)\nhas it, and 2 when\n.B DATEDATA.DAT\ncannot be read."},
    {"--sync", "DIR", Mode::Sync, {}, storeText<&CommandLine::syncFolder>,
        "make DATEDATA.DAT and the vdir DIR (one iCalendar file per item) agree both ways",
        "Make\n.B DATEDATA.DAT\nand the vdir\n.I dir\n(a folder of one iCalendar file per item, as vdirsyncer\n"
        "and khal keep it) agree both ways and exit (see\n.BR SYNC )."},
    {"--help", "", Mode::Help, {}, nullptr, "show this help and exit",
        "Show a summary of the options and keys and exit."},
    {"--version", "", Mode::Version, {}, nullptr, "show the version and exit", "Show the version and exit."},
};

}

// The span refers to the static table itself, so pointers to its rows stay valid for the whole run
// and can be compared to tell options apart.
std::span<Option const> optionTable()
{
    return options;
}

// The mode has to be one that a row selects, because the result of the search is dereferenced
// without a test. Interactive has no row and must not be asked for. The parser passes the mode a
// row belongs to, which is Window, Headless or Agenda, and each of these has its row.
Option const& modeOption(Mode mode)
{
    return *std::ranges::find(options, std::optional {mode}, &Option::selects);
}

// The word for the value decides this, so changing FILE or DIR in a row changes how its value is
// treated, not just the wording. --search has TEXT, and its value is therefore never joined to a
// directory.
bool takesPath(Option const& option)
{
    return option.value == "FILE" || option.value == "DIR";
}

// For these the parser returns at once with a fresh CommandLine that holds the mode alone, and
// drops whatever was stored before.
bool answersAtOnce(Mode mode)
{
    return mode == Mode::Help || mode == Mode::Version;
}

}
