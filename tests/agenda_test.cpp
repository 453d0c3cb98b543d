#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>


#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

using testing_support::linesOf;
using testing_support::TempDir;

namespace {

// Runs the built program in dir with the options, split at blanks; on a
// date ("YYYY-MM-DD") under faketime, or with the real clock when it is empty;
// in the locale of characters named.
testing_support::Finished runProgram(TempDir const& dir, std::string const& date, std::string const& options,
    std::string const& locale = "C.UTF-8")
{
    std::vector<std::string> arguments {"-C", dir.path().string()};
    std::istringstream words {options};
    for (std::string word; words >> word;)
        arguments.push_back(word);
    std::vector<std::string> const environment {"LC_ALL=" + locale, "LC_CTYPE=", "LANG="};
    if (date.empty()) {
        arguments.insert(arguments.begin(), DAYWISE_BINARY);
        return testing_support::runProgram(arguments, dir.path(), {}, environment);
    }
    return testing_support::runProgram(testing_support::daywiseOn(date, arguments), dir.path(), {}, environment);
}

std::vector<std::string> namesIn(TempDir const& dir)
{
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator {dir.path()})
        names.push_back(entry.path().filename().string());
    return names;
}

// One appointment of each kind, stored at the start of 2026; 10 March 2027 is a Wednesday.
std::string const everyKind = "@01-05-20263\r\nChoir practice\r\n\r\n"
                              "@01-05-20267\r\nStand-up at nine, then mail; then the reports for the week\r\n\r\n"
                              "@01-05-20268\r\nLie-in\r\nBreakfast at M\x81ller's\r\n\r\n"
                              "@01-05-20269\r\nBuy milk\r\n\r\n"
                              "@01-05-2026:\r\nWinter sale ends\r\n\r\n"
                              "@02-29-2026:\r\nLeap day party\r\n\r\n"
                              "@01-05-2026;\r\nKind of no day\r\n\r\n";
std::string const today = "2027-03-10";

TEST(AgendaProgram, PrintsTodayOrTheGivenDaysAndWritesNothing)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", everyKind);
    auto const before = std::filesystem::last_write_time(dir / "DATEDATA.DAT");
    struct Case {
        std::string options;
        std::string expected;
    };
    Case const cases[] {
        // Today, a Wednesday: the to-do shows.
        {"--agenda", "Wednesday, March 10, 2027\nChoir practice\n\n"
                     "Stand-up at nine, then mail; then the reports for the week\n\nBuy milk\n\n"},
        // Another weekday: no to-do.
        {"--agenda --date 03-11-2027", "Thursday, March 11, 2027\n"
                                       "Stand-up at nine, then mail; then the reports for the week\n\n"},
        // A weekend day that is a single day as well.
        {"--agenda --date 01-05-2025 --days 2", "Sunday, January 5, 2025\nLie-in\nBreakfast at M\u00fcller's\n\n"
                                                "Winter sale ends\n\nMonday, January 6, 2025\n"
                                                "Stand-up at nine, then mail; then the reports for the week\n\n"},
    };
    for (Case const& c : cases) {
        testing_support::Finished const printout = runProgram(dir, today, c.options);
        EXPECT_EQ(printout.status, 0) << c.options;
        EXPECT_EQ(printout.output, c.expected) << c.options;
        EXPECT_EQ(printout.errors, "") << c.options;
    }
    testing_support::Finished const week = runProgram(dir, today, "--agenda --days 7");
    EXPECT_EQ(week.status, 0);
    EXPECT_NE(week.output.find("\n\nTuesday, March 16, 2027\nStand-up"), std::string::npos) << week.output;
    EXPECT_EQ(week.output.find("Buy milk"), week.output.rfind("Buy milk"));
    EXPECT_EQ(runProgram(dir, today, "--ics").status, 0);
    EXPECT_EQ(namesIn(dir), std::vector<std::string> {"DATEDATA.DAT"});
    EXPECT_EQ(dir.read("DATEDATA.DAT"), everyKind);
    EXPECT_EQ(std::filesystem::last_write_time(dir / "DATEDATA.DAT"), before);
}

TEST(AgendaProgram, WithoutAnAppointmentFileTheAgendaIsThatOfAnEmptyOne)
{
    TempDir dir;
    TempDir empty;
    empty.write("DATEDATA.DAT", "");
    for (std::string const options : {"--agenda", "--agenda --days 3 --raw"}) {
        testing_support::Finished const printout = runProgram(dir, today, options);
        EXPECT_EQ(printout.status, 0) << options;
        EXPECT_EQ(printout.output, runProgram(empty, today, options).output) << options;
        EXPECT_EQ(printout.errors, "") << options;
    }
    EXPECT_EQ(runProgram(dir, today, "--agenda").output, "Wednesday, March 10, 2027\n");
    testing_support::Finished const exported = runProgram(dir, "", "--ics");
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.output, "");
    EXPECT_EQ(exported.errors, "daywise: cannot read " + (dir / "DATEDATA.DAT").string() + ": File not found\n");
    EXPECT_TRUE(namesIn(dir).empty());

    // A directory that is not there, and a file that cannot be read, stay failures.
    testing_support::Finished const nowhere =
        testing_support::runProgram({DAYWISE_BINARY, "-C", (dir / "gone").string(), "--agenda"}, dir.path());
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.output, "");
    EXPECT_NE(nowhere.errors.find("daywise: cannot change to"), std::string::npos) << nowhere.errors;
    std::filesystem::create_directory(dir / "DATEDATA.DAT");
    testing_support::Finished const unreadable = runProgram(dir, "", "--agenda");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.errors.rfind("daywise: cannot read " + (dir / "DATEDATA.DAT").string() + ": ", 0), 0u)
        << unreadable.errors;
    testing_support::Finished const badDate = runProgram(dir, "", "--agenda --date 02-29-2027");
    EXPECT_EQ(badDate.status, 2);
    EXPECT_EQ(badDate.errors, "daywise: 02-29-2027 is no date of the calendar\n");
}

TEST(AgendaProgram, OutputThatCannotBeWrittenIsAFailure)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", everyKind);
    for (std::string const options : {"--agenda --days 366", "--ics"}) {
        testing_support::Finished const printout = testing_support::runProgram(
            {"/bin/sh", "-c", "exec \"$0\" " + options + " >/dev/full", DAYWISE_BINARY}, dir.path());
        EXPECT_EQ(printout.status, 1) << options;
        EXPECT_EQ(printout.errors.substr(0, printout.errors.find('\n')), "daywise: cannot write to standard output")
            << options;
    }
}

// Reads the export with Debian's iCalendar reader, expands each event's rule
// over the days and prints them as the agenda does, the to-do items on today.
char const* const agendaFromCalendar = R"(
import sys, datetime, icalendar
from dateutil.rrule import rrulestr
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
first = datetime.date.fromisoformat(sys.argv[2])
days = int(sys.argv[3])
today = datetime.date.fromisoformat(sys.argv[4])
last = first + datetime.timedelta(days=days - 1)
items = []
for component in calendar.walk():
    if component.name == 'VEVENT':
        start = component.decoded('DTSTART')
        rule = rrulestr(component['RRULE'].to_ical().decode(),
                        dtstart=datetime.datetime.combine(start, datetime.time()))
        dates = {moment.date() for moment in rule.between(
            datetime.datetime.combine(first, datetime.time()),
            datetime.datetime.combine(last, datetime.time()), inc=True)}
    elif component.name == 'VTODO':
        dates = {today}
    else:
        continue
    items.append((dates, str(component['DESCRIPTION'])))
out = []
for offset in range(days):
    day = first + datetime.timedelta(days=offset)
    if out and out[-1] != '':
        out.append('')
    out.append(day.strftime('%A, %B ') + str(day.day) + day.strftime(', %Y'))
    for dates, text in items:
        if day in dates:
            out.extend(text.split('\n'))
            out.append('')
sys.stdout.write('\n'.join(out) + '\n')
)";

TEST(CalendarExport, AnICalendarReaderFindsTheAgendasAppointmentsOnTheSameDates)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", everyKind);
    testing_support::Finished const exported = runProgram(dir, "", "--ics");
    ASSERT_EQ(exported.status, 0);
    EXPECT_EQ(exported.errors, "daywise: 1 appointment falls on no date (unknown kind) and is left out\n");

    TempDir work;
    work.write("export.ics", exported.output);
    work.write("read.py", agendaFromCalendar);
    // A year from the last day of February, so that it holds a 29 February.
    testing_support::Finished const read = testing_support::runProgram({"/usr/bin/python3", (work / "read.py").string(),
        (work / "export.ics").string(), "2027-12-31", "366", "2028-03-10"}, work.path());
    ASSERT_EQ(read.status, 0) << read.errors;

    testing_support::Finished const agenda = runProgram(dir, "2028-03-10", "--agenda --date 12-31-2027 --days 366");
    ASSERT_EQ(agenda.status, 0);
    EXPECT_NE(agenda.output.find("February 29, 2028\nStand-up at nine, then mail; then the reports for the week\n\nLeap day party\n"), std::string::npos);
    std::vector<std::string> const fromCalendar = linesOf(read.output);
    std::vector<std::string> const printed = linesOf(agenda.output);
    ASSERT_EQ(fromCalendar.size(), printed.size());
    for (std::size_t i = 0; i < printed.size(); ++i)
        ASSERT_EQ(fromCalendar[i], printed[i]) << "line " << i + 1;
}

}

namespace {

// True when no byte below 32 but LF, no 127 and, in UTF-8 when utf8, no C1
// character is in the text. (Lone C1 bytes pass to a file with --raw.)
bool steersNoTerminal(std::string_view text, bool utf8)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto const byte = static_cast<unsigned char>(text[i]);
        if ((byte < 32 && byte != '\n') || byte == 127)
            return false;
        if (utf8 && byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

TEST(AgendaProgram, PrintsTextInTheLocalesCharactersAndNeverAsTerminalControls)
{
    TempDir dir;
    // A title change, a clear screen, a C1 control sequence introducer and a
    // box drawn in code page 437.
    dir.write("DATEDATA.DAT", "@01-05-20267\r\n\x1B]0;owned\x07 M\x81ller\r\n\x1B[2J\x9B" "31m\x7F\r\n"
                              "\xDA\xC4\xBF\r\n\r\n");
    struct Case {
        std::string locale;
        std::string options;
        std::string expected;
    };
    std::string const heading = "Wednesday, March 10, 2027\n";
    Case const cases[] {
        {"C.UTF-8", "--agenda", heading + "\u2190]0;owned\u2022 M\u00fcller\n\u2190[2J\u00a2" "31m\u2302\n\u250c\u2500\u2510\n\n"},
        {"de_DE.utf8", "--agenda", heading + "\u2190]0;owned\u2022 M\u00fcller\n\u2190[2J\u00a2" "31m\u2302\n\u250c\u2500\u2510\n\n"},
        {"C", "--agenda", heading + "?]0;owned? M?ller\n?[2J?31m?\n???\n\n"},
        {"POSIX", "--agenda", heading + "?]0;owned? M?ller\n?[2J?31m?\n???\n\n"},
        // To a pipe the raw bytes above 127 stay as they are.
        {"C.UTF-8", "--agenda --raw", heading + "?]0;owned? M\x81ller\n?[2J\x9B" "31m?\n\xDA\xC4\xBF\n\n"},
    };
    for (Case const& c : cases) {
        testing_support::Finished const printout = runProgram(dir, today, c.options, c.locale);
        EXPECT_EQ(printout.status, 0) << c.locale << " " << c.options;
        EXPECT_EQ(printout.output, c.expected) << c.locale << " " << c.options;
        EXPECT_TRUE(steersNoTerminal(printout.output, c.options == "--agenda"))
            << c.locale << " " << c.options;
    }
}

}
