#include "command_line/option_table.h"

#include <algorithm>
#include <charconv>

namespace daywise {

namespace {

using Stored = std::optional<std::string>;

std::optional<int> wholeNumber(std::string const& text)
{
    int value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isDateText(std::string const& text)
{
    if (text.size() != 10 || text[2] != '-' || text[5] != '-')
        return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

template<std::optional<std::string> CommandLine::*field>
Stored storeText(CommandLine& line, std::string const& value)
{
    line.*field = value;
    return std::nullopt;
}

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
    if (!isDateText(value))
        return "--date takes a date in the form MM-DD-YYYY";
    line.agendaDate = value;
    return std::nullopt;
}

Stored storeDays(CommandLine& line, std::string const& value)
{
    std::optional<int> const days = wholeNumber(value);
    if (!days || *days < 1 || *days > 366)
        return "--days takes a whole number from 1 to 366";
    line.agendaDays = *days;
    return std::nullopt;
}

Stored storeRaw(CommandLine& line, std::string const&)
{
    line.raw = true;
    return std::nullopt;
}

Option const options[] = {
    {"-C", "DIR", {}, {}, storeText<&CommandLine::directory>, "work in DIR instead of the current directory",
        "Work in\n.I dir\ninstead of the current directory: the data files are kept there."},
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
    {"--date", "MM-DD-YYYY", {}, Mode::Agenda, storeDate, "of this date instead of today",
        "start from this date instead of today."},
    {"--days", "N", {}, Mode::Agenda, storeDays, "of N days from it (1 to 366)",
        "print the appointments of\n.I n\ndays from the first, 1 to 366."},
    {"--raw", "", {}, Mode::Agenda, storeRaw, "print the file's own bytes (code page 437), control bytes as ?",
        "write the text as the bytes of the file (code page 437), not as the\n"
        "characters of the locale; control bytes still print as\n.BR ? ."},
    {"--ics", "", Mode::Calendar, {}, nullptr, "write the appointments as iCalendar to standard output",
        "Write every appointment as iCalendar to standard output and exit. Every\n"
        "rule starts on its first day from 1 January 1901; earlier dates are not\n"
        "exported. A to-do item is a VTODO without a date."},
    {"--import", "FILE", Mode::Import, {}, storeText<&CommandLine::importFile>,
        "add the events and to-dos of an iCalendar file to DATEDATA.DAT",
        "Add the events and to-dos of an iCalendar file to\n.B DATEDATA.DAT\nand exit;\n.I file\n"
        "may be\n.B \\-\nfor standard input. What the file can hold comes in: an every-year event on\n"
        "its start's month and day, a weekly event on one weekday, on Monday to Friday\n"
        "or on Saturday and Sunday, and an open to-do item. Each other item (a one-off\n"
        "date, a rule with COUNT, UNTIL, an interval or exceptions, a monthly rule, and\n"
        "so on) is listed on standard error with its date and summary; a line of counts\n"
        "ends the output. An appointment already in the file is not added again."},
    {"--sync", "DIR", Mode::Sync, {}, storeText<&CommandLine::syncFolder>,
        "make DATEDATA.DAT and the vdir DIR (one iCalendar file per item) agree both ways",
        "Make\n.B DATEDATA.DAT\nand the vdir\n.I dir\n(a folder of one iCalendar file per item, as vdirsyncer\n"
        "and khal keep it) agree both ways and exit (see\n.BR SYNC )."},
    {"--help", "", Mode::Help, {}, nullptr, "show this help and exit",
        "Show a summary of the options and keys and exit."},
    {"--version", "", Mode::Version, {}, nullptr, "show the version and exit", "Show the version and exit."},
};

}

std::span<Option const> optionTable()
{
    return options;
}

Option const& modeOption(Mode mode)
{
    return *std::ranges::find(options, std::optional {mode}, &Option::selects);
}

bool answersAtOnce(Mode mode)
{
    return mode == Mode::Help || mode == Mode::Version;
}

}
