/*
 * Runs the built daywise as a child process in temporary directories and checks its printout,
 * messages, exit status and what it leaves on disk. For the export, one calendar text goes to
 * libical, to a Python script and to calcurse; the first two readings are turned into an agenda
 * text and compared line by line with daywise's own, the last into summaries by day compared with
 * libical's. The import tests go the other way, from calendar text to the bytes of DATEDATA.DAT.
 * Nearly all runs use the fixed date in today, because to-do items and newly written headers
 * depend on the current day.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <libical/ical.h>

#include "calendar/month_tables.h"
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
    // The program's name is not in the list yet: daywiseOn takes only the options, while the
    // branch without a date puts the binary in front itself.
    std::vector<std::string> arguments {"-C", dir.path().string()};
    // Splitting at blanks means that no single argument, such as the path after --import, may
    // contain one.
    std::istringstream words {options};
    for (std::string word; words >> word;)
        arguments.push_back(word);
    // LC_ALL outranks the other locale variables, and emptying those two keeps the locale of
    // whoever runs the tests out of the child.
    std::vector<std::string> const environment {"LC_ALL=" + locale, "LC_CTYPE=", "LANG="};
    if (date.empty()) {
        arguments.insert(arguments.begin(), DAYWISE_BINARY);
        return testing_support::runProgram(arguments, dir.path(), {}, environment);
    }
    return testing_support::runProgram(testing_support::daywiseOn(date, arguments), dir.path(), {}, environment);
}

// One appointment of each kind, stored at the start of 2026; 10 March 2027 is a Wednesday.
std::string const everyKind = "@01-05-20263\r\nChoir practice\r\n\r\n"
                              "@01-05-20267\r\nStand-up at nine, then mail; then the reports for the week\r\n\r\n"
                              "@01-05-20268\r\nLie-in\r\nBreakfast at M\x81ller's\r\n\r\n"
                              "@01-05-20269\r\nBuy milk\r\n\r\n"
                              "@01-05-2026:\r\nWinter sale ends\r\n\r\n"
                              "@02-29-2026:\r\nLeap day party\r\n\r\n"
                              "@01-05-2026;\r\nKind of no day\r\n\r\n";
// Kept in ISO form for faketime and for dayOf; the --date option wants month, day, year, so
// callers reorder it.
std::string const today = "2027-03-10";

// One file serves all the runs, so the comparison of its bytes and time at the end covers each
// printout and the export together.
TEST(AgendaProgram, PrintsTodayOrTheGivenDaysAndWritesNothing)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", everyKind);
    // Taken before the first run: comparing the bytes alone would miss a program that rewrites the
    // file with the same content.
    auto const before = std::filesystem::last_write_time(dir / "DATEDATA.DAT");
    struct Case {
        std::string options;
        std::string expected;
    };
    // The headers carry dates in 2026, yet the case of January 2025 expects their appointments as
    // well: the stored year is no start date. The byte 0x81 of the file is code page 437 for the u
    // with two dots and is expected as UTF-8.
    Case const cases[] {
        // Today, a Wednesday: the to-do shows.
        {"--agenda",
            "Wednesday, March 10, 2027\nChoir practice\n\n"
            "Stand-up at nine, then mail; then the reports for the week\n\nBuy milk\n\n"},
        // Another weekday: no to-do.
        {"--agenda --date 03-11-2027",
            "Thursday, March 11, 2027\n"
            "Stand-up at nine, then mail; then the reports for the week\n\n"},
        // A weekend day that is a single day as well.
        {"--agenda --date 01-05-2025 --days 2",
            "Sunday, January 5, 2025\nLie-in\nBreakfast at M\u00fcller's\n\n"
            "Winter sale ends\n\nMonday, January 6, 2025\n"
            "Stand-up at nine, then mail; then the reports for the week\n\n"},
        // 2100 is no leap year, so 1 March 2100 is a Monday.
        {"--agenda --date 03-01-2100",
            "Monday, March 1, 2100\nStand-up at nine, then mail; then the reports for the week\n\n"},
    };
    for (Case const& c : cases) {
        testing_support::Finished const printout = runProgram(dir, today, c.options);
        EXPECT_EQ(printout.status, 0) << c.options;
        EXPECT_EQ(printout.output, c.expected) << c.options;
        EXPECT_EQ(printout.errors, "") << c.options;
    }
    // Seven days count today in, so the range that starts on 10 March ends on Tuesday the 16th.
    testing_support::Finished const week = runProgram(dir, today, "--agenda --days 7");
    EXPECT_EQ(week.status, 0);
    EXPECT_NE(week.output.find("\n\nTuesday, March 16, 2027\nStand-up"), std::string::npos) << week.output;
    // The first and the last hit are the same place unless the to-do is repeated on one of the
    // later days.
    EXPECT_EQ(week.output.find("Buy milk"), week.output.rfind("Buy milk"));
    // The export runs before the directory is looked at, so it too is held to writing nothing.
    EXPECT_EQ(runProgram(dir, today, "--ics").status, 0);
    EXPECT_EQ(testing_support::namesIn(dir.path()), std::vector<std::string> {"DATEDATA.DAT"});
    EXPECT_EQ(dir.read("DATEDATA.DAT"), everyKind);
    EXPECT_EQ(std::filesystem::last_write_time(dir / "DATEDATA.DAT"), before);
}

// A missing file counts as empty for the agenda only. The export reports it as a failure, since
// otherwise it would hand out a calendar without entries.
TEST(AgendaProgram, WithoutAnAppointmentFileTheAgendaIsThatOfAnEmptyOne)
{
    TempDir dir;
    // The directory with an empty file gives the expected output, so the comparison holds for each
    // set of options without spelling the text out.
    TempDir empty;
    empty.write("DATEDATA.DAT", "");
    for (std::string const options : {"--agenda", "--agenda --days 3 --raw"}) {
        testing_support::Finished const printout = runProgram(dir, today, options);
        EXPECT_EQ(printout.status, 0) << options;
        EXPECT_EQ(printout.output, runProgram(empty, today, options).output) << options;
        EXPECT_EQ(printout.errors, "") << options;
    }
    // The comparison above would also pass if both printouts were wrong in the same way; this
    // fixes the text: a heading alone, with no empty line after it.
    EXPECT_EQ(runProgram(dir, today, "--agenda").output, "Wednesday, March 10, 2027\n");
    testing_support::Finished const exported = runProgram(dir, "", "--ics");
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.output, "");
    EXPECT_EQ(exported.errors, "daywise: cannot read " + (dir / "DATEDATA.DAT").string() + ": File not found\n");
    // Neither the agenda nor the failed export may create the file they did not find.
    EXPECT_TRUE(testing_support::namesIn(dir.path()).empty());

    // A directory that is not there, and a file that cannot be read, stay failures.
    testing_support::Finished const nowhere
        = testing_support::runProgram({DAYWISE_BINARY, "-C", (dir / "gone").string(), "--agenda"}, dir.path());
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.output, "");
    EXPECT_NE(nowhere.errors.find("daywise: cannot change to"), std::string::npos) << nowhere.errors;
    // A directory under the file's name cannot be read as a file even by root, whom removed read
    // permission would not stop.
    std::filesystem::create_directory(dir / "DATEDATA.DAT");
    testing_support::Finished const unreadable = runProgram(dir, "", "--agenda");
    EXPECT_EQ(unreadable.status, 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the system's reason after the colon is left open.
    EXPECT_EQ(unreadable.errors.rfind("daywise: cannot read " + (dir / "DATEDATA.DAT").string() + ": ", 0), 0u)
        << unreadable.errors;
    // DATEDATA.DAT is still a directory here, yet the message is about the date and the status is
    // 2, not 1: a bad option is reported ahead of an unreadable file. 2027 is no leap year, so it
    // has no 29 February.
    testing_support::Finished const badDate = runProgram(dir, "", "--agenda --date 02-29-2027");
    EXPECT_EQ(badDate.status, 2);
    EXPECT_EQ(badDate.errors, "daywise: 02-29-2027 is no date of the calendar\n");
}

// On Linux each write to /dev/full fails for want of space, which stands for a full disk without
// needing one.
TEST(AgendaProgram, OutputThatCannotBeWrittenIsAFailure)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", everyKind);
    for (std::string const options : {"--agenda --days 366", "--ics"}) {
        // The binary is the word after the script, which the shell sees as $0, so its path needs
        // no quoting inside the script. With exec the shell is replaced and the status is the
        // program's own. No -C is given; the directory passed to runProgram leads to the file.
        testing_support::Finished const printout = testing_support::runProgram(
            {"/bin/sh", "-c", "exec \"$0\" " + options + " >/dev/full", DAYWISE_BINARY}, dir.path());
        EXPECT_EQ(printout.status, 1) << options;
        // Only the first line is compared, so further lines on the error stream do not matter.
        EXPECT_EQ(printout.errors.substr(0, printout.errors.find('\n')), "daywise: cannot write to standard output")
            << options;
    }
}

// Every kind; headers whose storing date lies after the days read back or
// has five digits; 29 February; days and kinds that are none; text of
// several lines, code page 437, commas, semicolons and backslashes, an empty
// text; CR LF and bare LF line ends.
std::string const everyCase = "@06-18-19972\r\nTuesday club, room 2; bring \\notes\\\r\nthen tea\r\n\r\n"
                              "@08-15-1997:\r\nAssumption\r\n\r\n"
                              "@12-31-99996\nSaturday market\n\n"
                              "@02-29-9999:\nLeap day party\n\n"
                              "@01-05-20263\r\nChoir practice\r\n\r\n"
                              "@01-05-20267\r\nStand-up at nine, then mail\r\n\r\n"
                              "@01-05-20268\nLie-in\nBreakfast at M\x81ller's \xE1\xE9\n\n"
                              "@01-05-20260\r\n\r\n"
                              "@01-05-20269\r\nBuy milk\r\n\r\n"
                              "@01-05-2026:\r\n\r\nWinter sale ends\r\n\r\n"
                              "@02-30-2026:\r\nNo such day\r\n\r\n"
                              "@13-01-2026:\r\nNo such month\r\n\r\n"
                              "@01-05-2026;\r\nKind of no day\r\n\r\n";

// The ranges the readers are compared over, each of 366 days: 1996 to 1997,
// the year from today, 2098 to 2099.
std::vector<std::string> const comparedRanges {"1996-01-01", "1996-12-31", today, "2098-01-01", "2098-12-31"};

// The agenda's text for the days, as daywise prints it, from a reader's
// appointments: each with its days in the range (to-do items on today) and its
// text lines.
struct ReadAppointment {
    // A set, so a day that a reader yields twice still shows the appointment once.
    std::set<std::chrono::sys_days> days;
    // SUMMARY and DESCRIPTION joined again, as the appointment's text stood in the file before the
    // export divided it.
    std::vector<std::string> lines;
    // SUMMARY, "" when there is none; whether the item is a VTODO.
    std::string summary {};
    bool task = false;
};

// Rebuilds the layout independently of the program. Within a day the appointments come in the
// order of the vector, which must therefore be the order of the file for the texts to agree.
std::string agendaText(std::chrono::sys_days first, int count, std::vector<ReadAppointment> const& appointments)
{
    std::vector<std::string> lines;
    auto const add = [&lines](std::string const& line) {
        // A run of empty lines shrinks to one, also across the border between an appointment's
        // text and the separator after it. A text that ends in an empty line thus gets no second
        // one.
        if (line.empty() && !lines.empty() && lines.back().empty())
            return;
        lines.push_back(line);
    };
    for (std::chrono::sys_days day = first; day < first + std::chrono::days {count}; day += std::chrono::days {1}) {
        // Needed after a day without appointments, whose heading is the last line. After an
        // appointment an empty line is already there and add drops this one.
        if (!lines.empty())
            add("");
        std::chrono::year_month_day const date {day};
        // weekdayName is indexed from Sunday as 0, as c_encoding counts, and monthName by the
        // month's own number from 1 to 12.
        lines.push_back(std::string {calendar::weekdayName[std::chrono::weekday {day}.c_encoding()]} + ", "
            + std::string {calendar::monthName[static_cast<unsigned>(date.month())]} + " "
            + std::to_string(static_cast<unsigned>(date.day())) + ", " + std::to_string(static_cast<int>(date.year())));
        for (ReadAppointment const& appointment : appointments)
            if (appointment.days.contains(day)) {
                for (std::string const& line : appointment.lines)
                    add(line);
                // Each appointment is closed by an empty line, the last of the range too, so the
                // text of a range may end in two line ends.
                add("");
            }
    }
    std::string text;
    for (std::string const& line : lines)
        text += line + "\n";
    return text;
}

// Needs a real date in the form YYYY-MM-DD, because the conversion to sys_days is defined only for
// a valid month. The formats read decimal, so the leading zero of "08" does no harm.
std::chrono::sys_days dayOf(std::string const& isoDate)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    std::sscanf(isoDate.c_str(), "%d-%u-%u", &year, &month, &day);
    return std::chrono::year {year} / std::chrono::month {month} / std::chrono::day {day};
}

// A reader's text: SUMMARY's line, then DESCRIPTION's lines.
std::vector<std::string> textLines(char const* summary, char const* description)
{
    // libical gives a null pointer for a property that is absent, and a std::string must not be
    // built from null.
    std::vector<std::string> lines = linesOf(summary ? summary : "");
    for (std::string const& line : linesOf(description ? description : ""))
        lines.push_back(line);
    return lines;
}

// Reads the export with libical: its parser, and its rule iterator for the
// days of each event from its start to 365 days after first. A VTODO without
// a date goes on today, the date it stands for until it is done.
std::vector<ReadAppointment> readByLibical(std::string const& calendarText, std::string const& first,
    std::string const& todayDate)
{
    // Both ends belong to the range: 365 days after the first day makes 366 days, the count that
    // agendaText is given. From 2027-03-10 the last day is 2028-03-09, so 29 February 2028 is
    // inside.
    std::chrono::sys_days const from = dayOf(first);
    std::chrono::sys_days const to = from + std::chrono::days {365};
    // The tree belongs to this function until icalcomponent_free. The texts found in it are
    // pointers into it, so they are copied into the appointment before that.
    icalcomponent* const root = icalparser_parse_string(calendarText.c_str());
    EXPECT_TRUE(root);
    std::vector<ReadAppointment> appointments;
    // The walk keeps its position inside root, so nothing in the loop may start another walk over
    // root. It visits the direct children, and whatever is no VTODO is treated as an event with a
    // rule.
    for (icalcomponent* item = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); item;
         item = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        char const* const summary = icalcomponent_get_summary(item);
        ReadAppointment appointment {{}, textLines(summary, icalcomponent_get_description(item)),
            summary ? summary : "", icalcomponent_isa(item) == ICAL_VTODO_COMPONENT};
        if (appointment.task) {
            // An undated to-do must carry neither a start nor a due date, or a calendar program
            // would pin it to a day.
            EXPECT_EQ(icalcomponent_get_first_property(item, ICAL_DTSTART_PROPERTY), nullptr);
            EXPECT_EQ(icalcomponent_get_first_property(item, ICAL_DUE_PROPERTY), nullptr);
            // Inserted even when today lies outside the range; agendaText then never asks for that
            // day.
            appointment.days.insert(dayOf(todayDate));
        } else {
            icaltimetype const start = icalcomponent_get_dtstart(item);
            // Each exported event is expected to repeat, so the rule is used without looking for
            // events that have none.
            icalproperty* const rule = icalcomponent_get_first_property(item, ICAL_RRULE_PROPERTY);
            icalrecur_iterator* const days = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
            // The rules may have no end, so the null time alone would not stop the loop; the break
            // past the last day does.
            for (icaltimetype day = icalrecur_iterator_next(days); !icaltime_is_null_time(day);
                 day = icalrecur_iterator_next(days)) {
                std::chrono::sys_days const date
                    = std::chrono::year {day.year} / std::chrono::month(day.month) / std::chrono::day(day.day);
                // Occurrences come in ascending order, so the first one past the range shows that
                // no later one can fall inside it.
                if (date > to)
                    break;
                // The iterator has to run from the event's own start to keep the rule in step, so
                // days before the range are passed over here.
                if (date >= from)
                    appointment.days.insert(date);
            }
            // The iterator is separate from the component tree and is not released with it. The
            // break above also leads here.
            icalrecur_iterator_free(days);
        }
        appointments.push_back(std::move(appointment));
    }
    icalcomponent_free(root);
    return appointments;
}

// The summaries of the events on each day: what calcurse shows of them.
using SummariesByDay = std::map<std::chrono::sys_days, std::multiset<std::string>>;

// The multiset keeps two events with the same summary on one day apart, so a lost duplicate shows
// up as a difference. Days without events get no entry at all.
SummariesByDay eventSummaries(std::vector<ReadAppointment> const& appointments)
{
    SummariesByDay byDay;
    for (ReadAppointment const& appointment : appointments)
        if (!appointment.task)
            for (std::chrono::sys_days const day : appointment.days)
                byDay[day].insert(appointment.summary);
    return byDay;
}

// One line for each day: its date and its summaries.
std::vector<std::string> dayLines(SummariesByDay const& byDay)
{
    std::vector<std::string> lines;
    for (auto const& [day, summaries] : byDay) {
        std::chrono::year_month_day const date {day};
        std::string line = std::to_string(static_cast<int>(date.year())) + "-"
            + std::to_string(static_cast<unsigned>(date.month())) + "-"
            + std::to_string(static_cast<unsigned>(date.day())) + ":";
        // The brackets keep an event with an empty summary visible, as " []", rather than letting
        // it vanish from the line.
        for (std::string const& summary : summaries)
            line += " [" + summary + "]";
        lines.push_back(line);
    }
    return lines;
}

// Imports the export into Debian's calcurse, in a directory of its own, and
// reads back its list of to-do items and the events of 366 days from each
// first day, as "calcurse -Q" prints them: a "mm/dd/yy:" line for each day
// with events, then " * " and the event's text, in an order of its own.
struct CalcurseReading {
    // Filled from the first range alone, because calcurse is asked for each range anew.
    std::vector<std::string> tasks;
    // Holds each day once, although neighbouring ranges share days.
    SummariesByDay events;
    // What calcurse printed on import, with its counts of events, to-do items and skipped entries.
    std::string report;
};

CalcurseReading readByCalcurse(std::filesystem::path const& calendarFile, std::vector<std::string> const& firsts)
{
    // calcurse keeps its data here, so the import neither sees nor changes the calendar of the
    // user running the tests. It must outlive the queries below, which read what the import
    // stored.
    TempDir home;
    CalcurseReading reading;
    // The time limit turns a calcurse that waits for a key into a failed status instead of a test
    // that hangs.
    testing_support::Finished const imported = testing_support::runProgram(
        {"timeout", "60", "calcurse", "-D", home.path().string(), "-i", calendarFile.string()}, home.path());
    EXPECT_EQ(imported.status, 0) << imported.errors;
    reading.report = imported.output;
    for (std::string const& first : firsts) {
        // calcurse takes month, day and year: "2027-03-10" becomes "03/10/2027".
        std::string const from = first.substr(5, 2) + "/" + first.substr(8, 2) + "/" + first.substr(0, 4);
        testing_support::Finished const listed = testing_support::runProgram(
            {"timeout", "60", "calcurse", "-D", home.path().string(), "-Q", "--from", from, "--days", "366"},
            home.path());
        EXPECT_EQ(listed.status, 0) << listed.errors;
        // calcurse prints years with two digits, so the century comes from the first day of the
        // range: 1900 for "1996-12-31", 2000 for "2098-01-01".
        int const century = std::stoi(first.substr(0, 2)) * 100;
        // Empty until the first date line, so event lines ahead of any date are ignored.
        std::optional<std::chrono::sys_days> day;
        bool inTasks = false;
        // The ranges overlap: a day is taken from the first that holds it.
        SummariesByDay range;
        for (std::string const& line : linesOf(listed.output)) {
            unsigned month = 0;
            unsigned date = 0;
            int year = 0;
            if (line == "to do:") {
                inTasks = true;
            } else if (line.size() == 9 && std::sscanf(line.c_str(), "%u/%u/%d:", &month, &date, &year) == 3) {
                // A date line ends the to-do list. It is known by its nine characters, as in
                // "03/10/27:", as well as by its three numbers, since sscanf does not report
                // whether the last colon matched.
                inTasks = false;
                year += century;
                // Handles a range that crosses a century: starting in 1999, a day in "00" first
                // becomes 1900, lies before the start and is moved to 2000. For 1996-12-31, "97"
                // gives 1997 at once.
                if (year < std::stoi(first.substr(0, 4)))
                    year += 100;
                day = std::chrono::year {year} / std::chrono::month {month} / std::chrono::day {date};
            } else if (inTasks && !line.empty() && first == firsts.front()) {
                // Drops the number in front: "1. Buy milk" is cut after the first ". " and leaves
                // "Buy milk".
                reading.tasks.push_back(line.substr(line.find(". ") + 2));
            } else if (day && line.starts_with(" * ")) {
                range[*day].insert(line.substr(3));
            } else if (day && line == " *") {
                // An event without a summary leaves just the marker. It is counted with an empty
                // text, as libical's reading has it too.
                range[*day].insert("");
            }
        }
        // merge moves over only the days that events does not hold yet. 31 December 1996 ends the
        // first range and starts the second; adding its summaries twice to one multiset would
        // double them.
        reading.events.merge(range);
    }
    return reading;
}

// The agenda's text for the days from first, from libical's reading.
std::string agendaByLibical(std::string const& calendarText, std::string const& first, std::string const& todayDate)
{
    // The 366 days must match the span that readByLibical collects, or the last days would appear
    // without their appointments.
    return agendaText(dayOf(first), 366, readByLibical(calendarText, first, todayDate));
}

// Reads the export with Debian's python3-icalendar and expands each event
// with python3-recurring-ical-events; prints the agenda of each range as the
// libical reader does, one range after the other. The texts are unescaped
// here from the reader's unfolded content lines: python3-icalendar 4.0.3
// turns an escaped backslash before an n into a line end.
char const* const agendaByPython = R"(
import re, sys, datetime, icalendar, recurring_ical_events
raw = open(sys.argv[1], 'rb').read()
calendar = icalendar.Calendar.from_ical(raw)
today = datetime.date.fromisoformat(sys.argv[2])
texts = {}
uid = None
for line in icalendar.parser.Contentlines.from_ical(raw.decode('utf-8')):
    if not line:
        continue
    name, value = str(line).split(':', 1)
    if name == 'UID':
        uid = value
    elif name in ('SUMMARY', 'DESCRIPTION'):
        texts.setdefault(uid, []).append(
            re.sub(r'\\([\\;,nN])', lambda m: '\n' if m.group(1) in 'nN' else m.group(1), value))
def lines(component):
    return '\n'.join(texts.get(str(component['UID']), [])).split('\n')
todo = [c for c in calendar.walk('VTODO')
        if 'DTSTART' not in c and 'DUE' not in c and c.get('STATUS') == 'NEEDS-ACTION']
order = [str(c['UID']) for c in calendar.walk() if c.name in ('VEVENT', 'VTODO')]
for first in sys.argv[3:]:
    first = datetime.date.fromisoformat(first)
    days = [first + datetime.timedelta(days=offset) for offset in range(366)]
    on = {day: [] for day in days}
    for event in recurring_ical_events.of(calendar).between(first, days[-1] + datetime.timedelta(days=1)):
        on[event.decoded('DTSTART')].append((str(event['UID']), lines(event)))
    out = []
    def add(line):
        if line == '' and out and out[-1] == '':
            return
        out.append(line)
    for day in days:
        if out:
            add('')
        out.append(day.strftime('%A, %B ') + str(day.day) + day.strftime(', %Y'))
        listed = on[day] + [(str(c['UID']), lines(c)) for c in todo if day == today]
        for uid, text in sorted(listed, key=lambda item: order.index(item[0])):
            for line in text:
                add(line)
            add('')
    sys.stdout.write('\n'.join(out) + '\n')
)";

// The readers share no code with the program, so their agreement checks the rules and the escaping
// of the export, not just that daywise can read its own output.
TEST(CalendarExport, ThreeICalendarReadersFindTheAgendasAppointmentsOnTheSameDates)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", everyCase);
    testing_support::Finished const exported = runProgram(dir, today, "--ics");
    ASSERT_EQ(exported.status, 0);
    // The kind ";" gives the first message; 30 February and month 13 give the second. Leaving them
    // out is a notice, not a failure, so the status above is 0.
    EXPECT_EQ(exported.errors,
        "daywise: 1 appointment falls on no date (unknown kind) and is left out\n"
        "daywise: 2 appointments fall on no date (no such day) and are left out\n");
    // No date of more than four digits, none before 1901.
    EXPECT_EQ(exported.output.find("DATE:1000"), std::string::npos);
    EXPECT_EQ(exported.output.find("DATE:18"), std::string::npos);

    TempDir work;
    work.write("export.ics", exported.output);
    work.write("read.py", agendaByPython);
    // The script takes the calendar, the current date for the to-do items, and then the first day
    // of each range, in this order.
    std::vector<std::string> command {"/usr/bin/python3", (work / "read.py").string(), (work / "export.ics").string(),
        today};
    command.insert(command.end(), comparedRanges.begin(), comparedRanges.end());
    testing_support::Finished const byPython = testing_support::runProgram(command, work.path());
    // Stops here when Python or one of its modules is missing; comparing an empty output would
    // only bury the cause.
    ASSERT_EQ(byPython.status, 0) << byPython.errors;

    std::string printed;
    std::string byLibical;
    for (std::string const& first : comparedRanges) {
        // The --date option takes month, day and year: "1996-12-31" becomes "12-31-1996".
        std::string const date = first.substr(5, 2) + "-" + first.substr(8, 2) + "-" + first.substr(0, 4);
        testing_support::Finished const agenda = runProgram(dir, today, "--agenda --date " + date + " --days 366");
        ASSERT_EQ(agenda.status, 0);
        // Splitting and joining again brings the printout to the form of the readers' texts, one
        // line end after each line. The ranges are appended in the order in which the script
        // prints them.
        for (std::string const& line : linesOf(agenda.output))
            printed += line + "\n";
        byLibical += agendaByLibical(exported.output, first, today);
    }
    // Fixed passages guard against all sides agreeing on something wrong. This one lies in January
    // 1996, before the storing date of June 1997, and has the backslashes unescaped.
    EXPECT_NE(printed.find("Tuesday, January 2, 1996\nTuesday club, room 2; bring \\notes\\\n"), std::string::npos);
    // 29 February 2028 is a Tuesday, so a weekly, a yearly and a working-day appointment meet on
    // it and must keep the order of the file.
    EXPECT_NE(printed.find("February 29, 2028\nTuesday club, room 2; bring \\notes\\\nthen tea\n\n"
                           "Leap day party\n\nStand-up at nine, then mail\n"),
        std::string::npos);
    EXPECT_NE(printed.find("March 10, 2027\nChoir practice\n\nStand-up at nine, then mail\n\nBuy milk\n"),
        std::string::npos);
    // calcurse shows an event's SUMMARY on its days, and a to-do item in its
    // list: the same as libical finds.
    CalcurseReading const byCalcurse = readByCalcurse(work / "export.ics", comparedRanges);
    // Of the 13 stored appointments three fall on no date. The other ten are nine events and the
    // one to-do item.
    EXPECT_NE(byCalcurse.report.find("0 apps / 9 events / 1 todo / 0 skipped"), std::string::npos) << byCalcurse.report;
    EXPECT_EQ(byCalcurse.tasks, std::vector<std::string> {"Buy milk"});
    // Merged range by range just as in readByCalcurse, so a day shared by two ranges is taken once
    // on both sides.
    SummariesByDay byLibicalDays;
    for (std::string const& first : comparedRanges)
        byLibicalDays.merge(eventSummaries(readByLibical(exported.output, first, today)));
    std::vector<std::string> const fromCalcurse = dayLines(byCalcurse.events);
    std::vector<std::string> const fromLibical = dayLines(byLibicalDays);
    // Checked before the loop, which uses one index for both lists.
    ASSERT_EQ(fromCalcurse.size(), fromLibical.size());
    for (std::size_t i = 0; i < fromLibical.size(); ++i)
        ASSERT_EQ(fromCalcurse[i], fromLibical[i]);
    // Comparing line by line and stopping at the first difference names the reader and the place,
    // where comparing the whole texts would print years of agenda.
    for (auto const& [reader, text] : {std::pair {"libical", byLibical}, std::pair {"python", byPython.output}}) {
        std::vector<std::string> const fromCalendar = linesOf(text);
        std::vector<std::string> const fromAgenda = linesOf(printed);
        ASSERT_EQ(fromCalendar.size(), fromAgenda.size()) << reader;
        for (std::size_t i = 0; i < fromAgenda.size(); ++i)
            ASSERT_EQ(fromCalendar[i], fromAgenda[i]) << reader << ", line " << i + 1;
    }
}

}

namespace {

// Compares agendas, not files: the import writes headers with the current date, so the bytes of
// the copy differ from the original even when nothing is lost.
TEST(CalendarImport, AnExportImportedIntoAnEmptyDirectoryGivesBackTheSameAgenda)
{
    TempDir original;
    original.write("DATEDATA.DAT", everyCase);
    testing_support::Finished const exported = runProgram(original, today, "--ics");
    ASSERT_EQ(exported.status, 0);
    TempDir work;
    work.write("export.ics", exported.output);

    TempDir copy;
    testing_support::Finished const imported = runProgram(copy, today, "--import " + (work / "export.ics").string());
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.output, "");
    // Ten of the 13 appointments, since the export has already left out the three that fall on no
    // date.
    EXPECT_EQ(imported.errors, "daywise: 10 imported, 0 already in DATEDATA.DAT, 0 not imported\n");
    std::string const file = copy.read("DATEDATA.DAT");
    // Headers carry today's date, as the entry writes them.
    EXPECT_TRUE(file.starts_with("@03-10-20272\r\nTuesday club, room 2; bring \\notes\\\r\nthen tea\r\n\r\n")) << file;
    EXPECT_NE(file.find("\r\n@08-15-2027:\r\nAssumption\r\n\r\n"), std::string::npos);
    // The first range lies decades before the copy's headers, which shows that the newer dates in
    // them hide nothing; the second holds today with its to-do item.
    for (std::string const& date : {std::string {"01-01-1996"}, std::string {"03-10-2027"}}) {
        std::string const options = "--agenda --date " + date + " --days 366";
        EXPECT_EQ(runProgram(copy, today, options).output, runProgram(original, today, options).output) << date;
    }

    // The entries are recognised although the export was made from headers with other dates, 1997
    // against 2027 for the Tuesday club. A second import must therefore leave the file byte for
    // byte as it is.
    testing_support::Finished const again = runProgram(copy, today, "--import " + (work / "export.ics").string());
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.errors, "daywise: 0 imported, 10 already in DATEDATA.DAT, 0 not imported\n");
    EXPECT_EQ(copy.read("DATEDATA.DAT"), file);
}

// A calendar from elsewhere, with bare LF line ends and a folded line.
std::string const otherCalendar = "BEGIN:VCALENDAR\n"
                                  "VERSION:2.0\n"
                                  "PRODID:-//elsewhere//EN\n"
                                  "BEGIN:VEVENT\n"
                                  "UID:1\n"
                                  "DTSTART;VALUE=DATE:20270704\n"
                                  "SUMMARY:Summer party\n"
                                  "END:VEVENT\n"
                                  "BEGIN:VEVENT\n"
                                  "UID:2\n"
                                  "DTSTART;VALUE=DATE:20270101\n"
                                  "RRULE:FREQ=MONTHLY\n"
                                  "SUMMARY:Rent\n"
                                  "END:VEVENT\n"
                                  "BEGIN:VEVENT\n"
                                  "UID:3\n"
                                  "DTSTART;TZID=Europe/Berlin:20270315T093000\n"
                                  "RRULE:FREQ=WEEKLY\n"
                                  "SUMMARY:Dentist\n"
                                  "DESCRIPTION:Dr. Weiss\\, second floor\\; ring twice. Bring the card and the\n"
                                  "  letter from the insurance\n"
                                  "END:VEVENT\n"
                                  "BEGIN:VEVENT\n"
                                  "UID:4\n"
                                  "DTSTART;VALUE=DATE:19870212\n"
                                  "RRULE:FREQ=YEARLY\n"
                                  "SUMMARY:Anna\\, 40 \xE2\x80\x93 caf\xC3\xA9\n"
                                  "END:VEVENT\n"
                                  "BEGIN:VEVENT\n"
                                  "UID:5\n"
                                  "DTSTART;VALUE=DATE:20270306\n"
                                  "RRULE:FREQ=WEEKLY;COUNT=4;BYDAY=SA,SU\n"
                                  "SUMMARY:Course\n"
                                  "END:VEVENT\n"
                                  "BEGIN:VEVENT\n"
                                  "UID:6\n"
                                  "DTSTART;VALUE=DATE:20270306\n"
                                  "RRULE:FREQ=DAILY;BYDAY=SA,SU\n"
                                  "SUMMARY:@home\n"
                                  "END:VEVENT\n"
                                  "BEGIN:VTODO\n"
                                  "UID:7\n"
                                  "SUMMARY:Taxes\n"
                                  "STATUS:COMPLETED\n"
                                  "END:VTODO\n"
                                  "BEGIN:VTODO\n"
                                  "UID:8\n"
                                  "DUE;VALUE=DATE:20270401\n"
                                  "SUMMARY:Call the bank\n"
                                  "END:VTODO\n"
                                  "END:VCALENDAR\n";

// The file knows weekdays, working days, weekends, yearly dates and to-do items; what fits none of
// them is named with its reason. Refused entries do not hold back the others, and the status stays
// 0.
TEST(CalendarImport, WhatTheFileCannotHoldIsListedAndTheRestComesIn)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", "@01-05-20263\r\nChoir practice\r\n\r\n");
    // The "-" makes the program read the calendar from standard input, which the helper above
    // always leaves empty, so the child is started directly.
    testing_support::Finished const imported = testing_support::runProgram(
        testing_support::daywiseOn(today, {"-C", dir.path().string(), "--import", "-"}), dir.path(), otherCalendar);
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.errors,
        "daywise: not imported: 07-04-2027 \"Summer party\": a one-off date\n"
        "daywise: not imported: 01-01-2027 \"Rent\": a monthly or other frequency\n"
        "daywise: not imported: 03-06-2027 \"Course\": a rule with COUNT or UNTIL\n"
        "daywise: not imported: no date \"Taxes\": a to-do item that is done\n"
        "daywise: 4 imported, 0 already in DATEDATA.DAT, 4 not imported\n");
    // New entries follow the old one. 15 March 2027 is a Monday, hence kind 1, with the time put
    // before the summary. The description breaks after 29 characters, where "twice." would make
    // 36. The yearly entry keeps 02-12 but takes the current year; the dash has no code page 437
    // character and becomes "?". "@home" gets a blank in front, since "@" begins a header. The
    // bank's due date is dropped.
    EXPECT_EQ(dir.read("DATEDATA.DAT"),
        "@01-05-20263\r\nChoir practice\r\n\r\n"
        "@03-10-20271\r\n09:30 Dentist\r\nDr. Weiss, second floor; ring\r\n"
        "twice. Bring the card and the\r\nletter from the insurance\r\n\r\n"
        "@02-12-2027:\r\nAnna, 40 ? caf\x82\r\n\r\n"
        "@03-10-20278\r\n @home\r\n\r\n"
        "@03-10-20279\r\nCall the bank\r\n\r\n");
}

// A failed import must not leave an appointment file behind, which is why the directory starts
// without one.
TEST(CalendarImport, AFileThatCannotBeReadOrIsNoCalendarIsAFailure)
{
    TempDir dir;
    testing_support::Finished const missing = runProgram(dir, today, "--import " + (dir / "none.ics").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "daywise: cannot read " + (dir / "none.ics").string() + ": File not found\n");
    dir.write("notes.txt", "just some notes\n");
    testing_support::Finished const notes = runProgram(dir, today, "--import " + (dir / "notes.txt").string());
    EXPECT_EQ(notes.status, 1);
    EXPECT_EQ(notes.errors, "daywise: cannot import: not iCalendar (no BEGIN line)\n");
    EXPECT_FALSE(dir.exists("DATEDATA.DAT"));
    // Without a file name the command line itself is wrong, which gives status 2; a file that
    // fails gives 1.
    EXPECT_EQ(runProgram(dir, today, "--import").status, 2);
}

}

namespace {

// True when no byte below 32 but LF, no 127 and, in UTF-8 when utf8, no C1
// character is in the text. (Lone C1 bytes pass to a file with --raw.)
bool steersNoTerminal(std::string_view text, bool utf8)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes above 127 would be negative and would wrongly count as being
        // below 32.
        auto const byte = static_cast<unsigned char>(text[i]);
        if ((byte < 32 && byte != '\n') || byte == 127)
            return false;
        // UTF-8 writes U+0080 to U+009F as 0xC2 followed by 0x80 to 0x9F. From 0xA0 on the same
        // lead byte starts printable characters, such as the cent sign 0xC2 0xA2 expected below.
        // The length test keeps a final 0xC2 from reading past the end.
        if (utf8 && byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

// Stored text may hold escape sequences that would retitle or clear the terminal it is printed on.
// Its literals are split after \x9B because a hex escape takes in all hex digits that follow, and
// "31" would become part of it.
TEST(AgendaProgram, PrintsTextInTheLocalesCharactersAndNeverAsTerminalControls)
{
    TempDir dir;
    // A title change, a clear screen, a C1 control sequence introducer and a
    // box drawn in code page 437.
    dir.write("DATEDATA.DAT",
        "@01-05-20267\r\n\x1B]0;owned\x07 M\x81ller\r\n\x1B[2J\x9B"
        "31m\x7F\r\n"
        "\xDA\xC4\xBF\r\n\r\n");
    struct Case {
        std::string locale;
        std::string options;
        std::string expected;
    };
    std::string const heading = "Wednesday, March 10, 2027\n";
    // In UTF-8 a control byte turns into its code page 437 picture, 0x1B into a left arrow and
    // 0x7F into a house. The C and POSIX locales have no such characters, so each byte outside
    // ASCII or among the controls becomes one "?". With --raw only the controls below 32 and 127
    // are replaced. The locale spelled "utf8" must count as UTF-8 too.
    Case const cases[] {
        {"C.UTF-8", "--agenda",
            heading
                + "\u2190]0;owned\u2022 M\u00fcller\n\u2190[2J\u00a2"
                  "31m\u2302\n\u250c\u2500\u2510\n\n"},
        {"de_DE.utf8", "--agenda",
            heading
                + "\u2190]0;owned\u2022 M\u00fcller\n\u2190[2J\u00a2"
                  "31m\u2302\n\u250c\u2500\u2510\n\n"},
        {"C", "--agenda", heading + "?]0;owned? M?ller\n?[2J?31m?\n???\n\n"},
        {"POSIX", "--agenda", heading + "?]0;owned? M?ller\n?[2J?31m?\n???\n\n"},
        // To a pipe the raw bytes above 127 stay as they are.
        {"C.UTF-8", "--agenda --raw",
            heading
                + "?]0;owned? M\x81ller\n?[2J\x9B"
                  "31m?\n\xDA\xC4\xBF\n\n"},
    };
    for (Case const& c : cases) {
        testing_support::Finished const printout = runProgram(dir, today, c.options, c.locale);
        EXPECT_EQ(printout.status, 0) << c.locale << " " << c.options;
        EXPECT_EQ(printout.output, c.expected) << c.locale << " " << c.options;
        // The UTF-8 test is left out for --raw alone, whose output is code page 437 and keeps the
        // lone 0x9B. It may stay on for the C and POSIX cases, as their output is plain ASCII.
        EXPECT_TRUE(steersNoTerminal(printout.output, c.options == "--agenda")) << c.locale << " " << c.options;
    }
}

}
