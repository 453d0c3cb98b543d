/*
 * Checks what parseCommandLine makes of whole argument lists, and the order of the option table it
 * works from. The parsed result and the expected one are both turned into a line of text by
 * describe, so that options and error messages compare in the same way and a failure can be read.
 * One table of cases runs without a caller's directory, where paths stay as typed; another runs
 * with one, where relative paths are joined to it.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include "command_line/option_table.h"

namespace daywise {

namespace {

// A value that was never given shows as "-", an empty one as nothing, so "--search=" can be told
// from a command line without --search.
std::string text(std::optional<std::string> const& value)
{
    return value ? *value : "-";
}

// Every field of a command line, for comparing and for a failing case's message.
std::string describe(ParsedCommandLine const& parsed)
{
    // Has to come first: an error leaves commandLine empty, and the code below dereferences it.
    if (!parsed.commandLine)
        return "error: " + parsed.error;
    CommandLine const& line = *parsed.commandLine;
    // The mode appears as its position in the enum, so Agenda reads as 3. The words data-home and
    // raw appear only when their flag is set, while scale and days are written with their defaults
    // too, 0 and 1.
    return "mode " + std::to_string(static_cast<int>(line.mode)) + " -C " + text(line.directory)
        + (line.dataHome ? " data-home" : "") + " dump " + text(line.dumpFile) + " pixels " + text(line.pixelsFile)
        + " png " + text(line.pngFile) + " scale " + std::to_string(line.scale) + " date " + text(line.agendaDate)
        + " days " + std::to_string(line.agendaDays) + (line.raw ? " raw" : "") + " import " + text(line.importFile)
        + " search " + text(line.searchText);
}

// Sends the wanted options through the same describe as the parsed ones, so a change to the
// wording there cannot make the two sides differ.
std::string expected(CommandLine const& line)
{
    return describe({line});
}

// Has to begin as describe begins an error, or no refused case would match.
std::string refused(std::string const& message)
{
    return "error: " + message;
}

TEST(CommandLine, ParsesEachModeWithItsOptions)
{
    struct Case {
        std::vector<std::string> arguments;
        // The text that describe should give, made by expected or refused.
        std::string result;
    };
    // The modes stand in the order of the option table. --help and --version are not named, since
    // they may be given with any of these.
    std::string const onlyOne
        = "only one of --window, --headless, --agenda, --ics, --import, --search and --sync can be given";
    // Designated initializers have to follow the order of the fields in CommandLine; a field left
    // out keeps its default. Several cases turn on where a value starts. "--dump=a=b" is split at
    // its first "=" and stores "a=b". "-C=d" is not split, because only arguments starting with
    // "--" are, so the whole of it is unrecognized. "--dump --png" takes the second word as the
    // file name.
    Case const cases[] = {
        {{}, expected({})},
        {{"-C", "/tmp/x"}, expected({.directory = "/tmp/x"})},
        {{"--window", "--scale", "3"}, expected({.mode = Mode::Window, .scale = 3})},
        {{"--scale", "16", "--window"}, expected({.mode = Mode::Window, .scale = 16})},
        {{"--headless", "--dump", "d", "--pixels", "p", "--png", "g"},
            expected({.mode = Mode::Headless, .dumpFile = "d", .pixelsFile = "p", .pngFile = "g"})},
        {{"--headless", "--dump", "--png"}, expected({.mode = Mode::Headless, .dumpFile = "--png"})},
        {{"--agenda", "--date", "12-24-2026", "--days", "7", "--raw"},
            expected({.mode = Mode::Agenda, .agendaDate = "12-24-2026", .agendaDays = 7, .raw = true})},
        {{"--raw", "--agenda"}, expected({.mode = Mode::Agenda, .raw = true})},
        {{"--agenda", "--days=3", "--date=2027-03-10"},
            expected({.mode = Mode::Agenda, .agendaDate = "03-10-2027", .agendaDays = 3})},
        {{"--agenda", "--date", "0001-12-31"}, expected({.mode = Mode::Agenda, .agendaDate = "12-31-0001"})},
        {{"--window", "--scale=2", "-C", "a=b"}, expected({.mode = Mode::Window, .directory = "a=b", .scale = 2})},
        {{"--headless", "--dump=a=b"}, expected({.mode = Mode::Headless, .dumpFile = "a=b"})},
        {{"--ics", "-C", "d"}, expected({.mode = Mode::Calendar, .directory = "d"})},
        {{"--window", "--data-home"}, expected({.mode = Mode::Window, .dataHome = true})},
        {{"-C", "d", "--data-home"}, refused("-C and --data-home exclude each other")},
        {{"--data-home", "-C", "d"}, refused("-C and --data-home exclude each other")},
        {{"--import", "-"}, expected({.mode = Mode::Import, .importFile = "-"})},
        {{"--search", "--days"}, expected({.mode = Mode::Search, .searchText = "--days"})},
        {{"--search="}, expected({.mode = Mode::Search, .searchText = ""})},
        {{"--sync", "cal"}, expected({.mode = Mode::Sync, .syncFolder = "cal"})},
        {{"-C", "d", "--import", "cal.ics"},
            expected({.mode = Mode::Import, .directory = "d", .importFile = "cal.ics"})},
        // --help and --version answer at once, whatever follows.
        {{"--help", "--frobnicate"}, expected({.mode = Mode::Help})},
        {{"--agenda", "--raw", "--version", "--version"}, expected({.mode = Mode::Version})},

        {{"--frobnicate"}, refused("unrecognized option '--frobnicate'")},
        {{"agenda"}, refused("unrecognized option 'agenda'")},
        {{"--agenda", "--agenda"}, refused("option '--agenda' given twice")},
        {{"-C", "a", "-C", "b"}, refused("option '-C' given twice")},
        {{"--headless", "--dump", "a", "--dump", "a"}, refused("option '--dump' given twice")},
        {{"--agenda", "--raw", "--raw"}, refused("option '--raw' given twice")},
        {{"--agenda", "--ics"}, refused(onlyOne)},
        {{"--import", "a", "--headless"}, refused(onlyOne)},
        {{"--search", "a", "--agenda"}, refused(onlyOne)},
        {{"--window", "--headless"}, refused(onlyOne)},
        {{"--raw"}, refused("option '--raw' goes only with --agenda")},
        {{"--ics", "--raw"}, refused("option '--raw' goes only with --agenda")},
        {{"--window", "--dump", "x"}, refused("option '--dump' goes only with --headless")},
        {{"--scale", "2"}, refused("option '--scale' goes only with --window")},
        {{"--import", "a", "--days", "2"}, refused("option '--days' goes only with --agenda")},
        {{"--agenda", "--date"}, refused("option '--date' requires an argument")},
        {{"--import"}, refused("option '--import' requires an argument")},
        {{"-C"}, refused("option '-C' requires an argument")},
        {{"--window", "--scale", "17"}, refused("--scale takes a whole number from 1 to 16")},
        {{"--window", "--scale", "0"}, refused("--scale takes a whole number from 1 to 16")},
        {{"--window", "--scale", "2x"}, refused("--scale takes a whole number from 1 to 16")},
        {{"--agenda", "--date", "2026-1-24"}, refused("--date takes a date in the form MM-DD-YYYY or YYYY-MM-DD")},
        {{"--agenda", "--date=12/24/2026"}, refused("--date takes a date in the form MM-DD-YYYY or YYYY-MM-DD")},
        {{"--agenda", "--date="}, refused("--date takes a date in the form MM-DD-YYYY or YYYY-MM-DD")},
        {{"--agenda", "--raw=yes"}, refused("option '--raw' takes no argument")},
        {{"--frob=1"}, refused("unrecognized option '--frob'")},
        {{"-C=d"}, refused("unrecognized option '-C=d'")},
        {{"--agenda", "--days", "367"}, refused("--days takes a whole number from 1 to 366")},
        {{"--agenda", "--days", ""}, refused("--days takes a whole number from 1 to 366")},
    };
    for (Case const& test : cases) {
        std::string arguments;
        // The quotes make an empty argument visible in the failure message, as in the last case,
        // where --days is given one.
        for (std::string const& argument : test.arguments)
            arguments += " '" + argument + "'";
        EXPECT_EQ(describe(parseCommandLine(test.arguments)), test.result) << "daywise" << arguments;
    }
}

// Every path is taken from the caller's directory, whatever -C names.
TEST(CommandLine, TakesEveryPathFromTheCallersDirectory)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string result;
    };
    // Joining does not tidy a path: "../p" becomes "/home/u/../p". An absolute path such as
    // "/tmp/g" wins over the directory, and "-" is left alone because it stands for standard
    // input. The date shows that a value which is no path is not joined. The dump file lands in
    // "/home/u", not in "/home/u/data", although -C is given first.
    Case const cases[] = {
        {{"-C", "data", "--headless", "--dump", "d", "--pixels=../p", "--png", "/tmp/g"},
            expected({.mode = Mode::Headless,
                .directory = "/home/u/data",
                .dumpFile = "/home/u/d",
                .pixelsFile = "/home/u/../p",
                .pngFile = "/tmp/g"})},
        {{"-C", "/srv/x", "--import", "cal.ics"},
            expected({.mode = Mode::Import, .directory = "/srv/x", .importFile = "/home/u/cal.ics"})},
        {{"--import", "-"}, expected({.mode = Mode::Import, .importFile = "-"})},
        {{"--agenda", "--date", "12-24-2026"}, expected({.mode = Mode::Agenda, .agendaDate = "12-24-2026"})},
    };
    // The message uses the first argument, so a case in this table needs at least one.
    for (Case const& test : cases)
        EXPECT_EQ(describe(parseCommandLine(test.arguments, "/home/u")), test.result) << test.arguments.front();
}

// Every option of the table is written as it is looked up, and a mode's
// options follow the option that selects it.
TEST(CommandLine, TableListsEachModesOptionsAfterIt)
{
    // The mode selected by the latest row that selects one. It is empty for the rows before
    // --window, which belong to no mode.
    std::optional<Mode> listedMode;
    for (Option const& option : optionTable()) {
        // Names are kept with their dashes, because the parser compares them with the argument as
        // typed, up to an "=".
        EXPECT_EQ(option.name.substr(0, 1), "-") << option.name;
        if (option.selects)
            listedMode = option.selects;
        if (option.within) {
            // A row placed under the wrong mode fails here: --scale moved below --headless would
            // find Headless listed where it asks for Window.
            EXPECT_EQ(option.within, listedMode) << option.name;
        }
        // The parser fetches a value for every row that names one, and without a store function it
        // would be dropped unnoticed. A row with neither, such as --window, is fine.
        EXPECT_TRUE(option.store || option.value.empty()) << option.name << " takes a value it does not keep";
    }
}

}

}
