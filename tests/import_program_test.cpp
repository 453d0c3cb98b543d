/*
 * Feeds iCalendar text to the built daywise program as a child process and compares its exit
 * status, its messages on standard error and the resulting DATEDATA.DAT byte for byte. The first
 * test holds the rules for what an import takes or turns down, the second bounds time and memory
 * for huge or endless input, and the third sends generated appointments out with --ics and back
 * in. Each run works in a temporary directory, which has no DATEDATA.DAT unless the test writes
 * one. The program's date is fixed, because the headers of imported entries carry it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <random>

#include "appointments/entry_lines.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

using testing_support::TempDir;
using namespace std::string_literals;

namespace {

// 10 March 2027 is a Wednesday; imported headers carry it.
std::string const today = "2027-03-10";

// The calendar text becomes the program's standard input, which the "-" after --import names.
// LC_CTYPE and LANG are set empty beside LC_ALL, so that the settings of the machine running the
// tests cannot change how the messages are written.
testing_support::Finished importInto(TempDir const& dir, std::string const& calendar,
    std::string const& locale = "C.UTF-8")
{
    return testing_support::runProgram(testing_support::daywiseOn(today, {"-C", dir.path().string(), "--import", "-"}),
        dir.path(), calendar, {"LC_ALL=" + locale, "LC_CTYPE=", "LANG="});
}

// A VEVENT with the lines between BEGIN and END.
std::string event(std::string const& lines)
{
    // The lines passed in must each bring their own CRLF, the last one too: END:VEVENT is joined
    // on directly and would otherwise become part of the property before it.
    return "BEGIN:VEVENT\r\n" + lines + "END:VEVENT\r\n";
}

std::string calendar(std::string const& components)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//elsewhere//EN\r\n" + components + "END:VCALENDAR\r\n";
}

TEST(ImportProgram, EachCaseAddsWhatTheFileCanHoldAndListsTheRest)
{
    // Exit status and standard output are not in the table because they are the same for each
    // case: 0 and nothing. A component that is turned down is a listed result, not a failure of
    // the run, even when nothing at all is imported.
    struct Case {
        char const* what;
        // A std::string because one input has a NUL byte in the middle, which the s suffix on its
        // literals preserves. The offset in that case's message counts from 0: the three lines
        // before take 16 + 13 + 7 bytes and "SUMMARY:Broken" takes 14, so the NUL is at 50.
        std::string input;
        // The listing and the counts on standard error.
        std::string errors;
        // DATEDATA.DAT afterwards; none when it is not created.
        std::optional<std::string> file;
    };
    // Kept outside the table because it is imported a second time, under the C locale, after the
    // loop. It carries an ESC, a BEL and an iCalendar \n, which stands for a line break inside the
    // summary.
    std::string const controls
        = calendar(event("DTSTART;VALUE=DATE:20270301\r\nSUMMARY:Alarm\x1B[31m red\x07\\nsecond\r\n"));
    // An expected header is "@", the date, then one character for the kind. A weekly rule from 15
    // March 2027, a Monday, gives "@03-10-20271": the day of the import and kind 1. Monday to
    // Friday together become 7 and a to-do becomes 9. A yearly event keeps its own month and day,
    // takes the year of the import and ends in ":", so 12 February 1987 becomes "@02-12-2027:". In
    // the series case the changed series itself is listed last, after components that follow it in
    // the input.
    Case const cases[] {
        {"calendars joined, one nested in another, and a bare component",
            calendar(event("UID:a1\r\nDTSTART;VALUE=DATE:20270315\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:First\r\n"))
                + calendar(
                    "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a2\r\nSUMMARY:Nested\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
                + event("UID:a3\r\nDTSTART;VALUE=DATE:19870212\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Bare\r\n"),
            "daywise: 3 imported, 0 already in DATEDATA.DAT, 0 not imported\n",
            "@03-10-20271\r\nFirst\r\n\r\n@03-10-20279\r\nNested\r\n\r\n@02-12-2027:\r\nBare\r\n\r\n"},
        {"a NUL byte skips its component only",
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:b1\nSUMMARY:Broken\0\nEND:VEVENT\n"
            "BEGIN:VTODO\nUID:b2\nSUMMARY:Fine\nEND:VTODO\nEND:VCALENDAR\n"s,
            "daywise: not imported: the component at line 2: a NUL byte at offset 50 (line 4)\n"
            "daywise: 1 imported, 0 already in DATEDATA.DAT, 1 not imported\n",
            "@03-10-20279\r\nFine\r\n\r\n"},
        {"a component libical makes nothing of",
            calendar("BEGIN:\r\nEND:\r\nBEGIN:VTODO\r\nSUMMARY:Fine\r\nEND:VTODO\r\n"),
            "daywise: not imported: the component at line 4: not iCalendar\n"
            "daywise: 1 imported, 0 already in DATEDATA.DAT, 1 not imported\n",
            "@03-10-20279\r\nFine\r\n\r\n"},
        {"series with changed, added and taken out days, and a cancelled one",
            calendar(event("UID:c1\r\nDTSTART;VALUE=DATE:20270106\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Team\r\n")
                + event(
                    "UID:c1\r\nRECURRENCE-ID;VALUE=DATE:20270113\r\nDTSTART;VALUE=DATE:20270114\r\nSUMMARY:Team\r\n")
                + event("UID:c2\r\nDTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY\r\n"
                        "EXDATE;VALUE=DATE:20250101\r\nSUMMARY:New year\r\n")
                + event("UID:c3\r\nDTSTART;VALUE=DATE:20270106\r\nRRULE:FREQ=WEEKLY\r\n"
                        "RDATE;VALUE=DATE:20270108\r\nSUMMARY:Yoga\r\n")
                + event("UID:c4\r\nDTSTART;VALUE=DATE:20270106\r\nRRULE:FREQ=WEEKLY\r\n"
                        "EXRULE:FREQ=MONTHLY;BYMONTHDAY=1\r\nSUMMARY:Run\r\n")
                + event("UID:c5\r\nDTSTART;VALUE=DATE:20270106\r\nRRULE:FREQ=WEEKLY\r\nSTATUS:CANCELLED\r\n"
                        "SUMMARY:Choir\r\n")),
            "daywise: not imported: 01-14-2027 \"Team\": a changed instance of a series (RECURRENCE-ID)\n"
            "daywise: not imported: 01-01-2020 \"New year\": dates added or taken out (RDATE, EXDATE, EXRULE)\n"
            "daywise: not imported: 01-06-2027 \"Yoga\": dates added or taken out (RDATE, EXDATE, EXRULE)\n"
            "daywise: not imported: 01-06-2027 \"Run\": dates added or taken out (RDATE, EXDATE, EXRULE)\n"
            "daywise: not imported: 01-06-2027 \"Choir\": a cancelled event\n"
            "daywise: not imported: 01-06-2027 \"Team\": a series with changed instances (RECURRENCE-ID)\n"
            "daywise: 0 imported, 0 already in DATEDATA.DAT, 6 not imported\n",
            std::nullopt},
        {"rules and their kinds or reasons",
            // 1 March 2027 is a Monday.
            calendar(event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY;BYDAY=MO\r\nSUMMARY:Mondays\r\n")
                + event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY;BYDAY=MO,TU,WE,TH,FR\r\nSUMMARY:Work\r\n")
                + event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=DAILY\r\nSUMMARY:Pills\r\n")
                + event("DTSTART;VALUE=DATE:20270315\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=15\r\nSUMMARY:Rent\r\n")
                + event("DTSTART;VALUE=DATE:20270301\r\nDTEND;VALUE=DATE:20270304\r\nRRULE:FREQ=YEARLY\r\n"
                        "SUMMARY:Fair\r\n")
                + event("DTSTART:20270301T090000\r\nDURATION:P2D\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Trip\r\n")
                + event("DTSTART:20240102T999900\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Odd\r\n")
                + event("DTSTART:20270301T233000\r\nDTEND:20270302T003000\r\nRRULE:FREQ=WEEKLY\r\n"
                        "SUMMARY:Late\r\n")),
            "daywise: not imported: 03-01-2027 \"Pills\": every day\n"
            "daywise: not imported: 03-15-2027 \"Rent\": a day of every month (BYMONTHDAY without BYMONTH)\n"
            "daywise: not imported: 03-01-2027 \"Fair\": an event of more than one day\n"
            "daywise: not imported: 03-01-2027 \"Trip\": an event of more than one day\n"
            "daywise: not imported: 01-02-2024 \"Odd\": a start (DTSTART) that is no date or time\n"
            "daywise: 3 imported, 0 already in DATEDATA.DAT, 5 not imported\n",
            "@03-10-20271\r\nMondays\r\n\r\n@03-10-20277\r\nWork\r\n\r\n@03-10-20271\r\n23:30 Late\r\n\r\n"},
        {"daywise's exact lines, taken only while SUMMARY still says the same and the file can hold them",
            calendar(event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Dentist\r\n"
                           "X-DAYWISE-LINES:3/%20Dentist%09//\r\n")
                + event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Doctor\r\n"
                        "X-DAYWISE-LINES:3/%20Dentist%09//\r\n")
                + event("DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Dentist\r\n"
                        "X-DAYWISE-LINES:2/Dentist%0D%0A@01-01-20267/\r\n")),
            "daywise: 3 imported, 0 already in DATEDATA.DAT, 0 not imported\n",
            "@03-10-20271\r\n Dentist\t\r\n\r\n\r\n@03-10-20271\r\nDoctor\r\n\r\n@03-10-20271\r\nDentist\r\n\r\n"},
        {"controls in a summary are shown as their pictures, on one line", controls,
            "daywise: not imported: 03-01-2027 \"Alarm\u2190[31m red\u2022\u25D9second\": a one-off date\n"
            "daywise: 0 imported, 0 already in DATEDATA.DAT, 1 not imported\n",
            std::nullopt},
    };
    for (Case const& c : cases) {
        // A new directory for each case, since an entry left by an earlier one could be counted as
        // already in the file and change the totals.
        TempDir dir;
        testing_support::Finished const imported = importInto(dir, c.input);
        EXPECT_EQ(imported.status, 0) << c.what;
        EXPECT_EQ(imported.output, "") << c.what;
        EXPECT_EQ(imported.errors, c.errors) << c.what;
        // Checks in both directions: the file must exist when text is expected and must not be
        // created when nothing could be imported.
        EXPECT_EQ(dir.exists("DATEDATA.DAT"), c.file.has_value()) << c.what;
        if (c.file) {
            EXPECT_EQ(dir.read("DATEDATA.DAT"), *c.file) << c.what;
        }
    }

    // Where the locale lacks the pictures, a control is a "?".
    TempDir dir;
    // Same input as the last case, but each of the three controls now comes out as one "?", so the
    // message still stays on a single line.
    EXPECT_EQ(importInto(dir, controls, "C").errors,
        "daywise: not imported: 03-01-2027 \"Alarm?[31m red??second\": a one-off date\n"
        "daywise: 0 imported, 0 already in DATEDATA.DAT, 1 not imported\n");
}

}

namespace {

// The exit status of timeout when the time ran out.
constexpr int timedOut = 124;

// Runs an import in dir under a time limit and an address space limit of
// 256 MiB, its input given by the shell words (such as "--import /dev/zero"
// or "--import - < file"), after a pipe from a command when one is given.
testing_support::Finished importUnderLimits(TempDir const& dir, std::string const& pipeFrom, std::string const& feed)
{
    // The shell takes the words after the command as $0 and $1, so the program path and the
    // directory need no quoting of their own, while the feed is pasted in as shell text to let its
    // "<" work. With a pipe the shell must stay to run both sides, so exec is used only without
    // one; either way the status returned is that of timeout.
    std::string const command = pipeFrom + (pipeFrom.empty() ? "exec " : " | ")
        + "timeout 30 prlimit --as=268435456 \"$0\" -C \"$1\" " + feed;
    return testing_support::runProgram({"/bin/sh", "-c", command, DAYWISE_BINARY, dir.path().string()}, dir.path());
}

TEST(ImportProgram, EndlessDeepAndLongInputsEndWithAMessageInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    // Under this sanitizer the program could not even start within the limit, so a failure would
    // say nothing about the import.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    TempDir work;
    std::string const fine = "BEGIN:VTODO\nSUMMARY:Fine\nEND:VTODO\n";
    std::string nested = "BEGIN:VCALENDAR\n" + fine;
    for (int i = 0; i < 300000; ++i)
        nested += "BEGIN:X\n";
    work.write("nested.ics", nested);
    // The summary alone is 16 MiB, well above the 1 MiB allowed for a line but below the 64 MiB
    // allowed for the input. So one component is turned down and the to-do after it is still read.
    work.write("long.ics",
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:" + std::string(16 << 20, 'x') + "\nEND:VEVENT\n" + fine
            + "END:VCALENDAR\n");
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here. The program has to get past that by itself, and ends with the message for input
    // without a BEGIN line.
    ASSERT_EQ(::mkfifo((work / "fifo").c_str(), 0600), 0);
    struct Case {
        char const* what;
        std::string pipeFrom;
        std::string feed;
        int status;
        std::string errors;
    };
    std::string const oneImported = "daywise: 1 imported, 0 already in DATEDATA.DAT, 1 not imported\n";
    Case const cases[] {
        {"a device without end", "", "--import /dev/zero", 1,
            "daywise: cannot import: the input is larger than 64 MiB\n"},
        {"a pipe without end", "", "--import - < /dev/zero", 1,
            "daywise: cannot import: the input is larger than 64 MiB\n"},
        {"yes", "yes X", "--import -", 1, "daywise: cannot import: the input is larger than 64 MiB\n"},
        {"a FIFO nothing writes to", "", "--import " + (work / "fifo").string(), 1,
            "daywise: cannot import: not iCalendar (no BEGIN line)\n"},
        {"300,000 nested components", "", "--import " + (work / "nested.ics").string(), 0,
            "daywise: not imported: the component at line 5: nesting deeper than 10 (line 14)\n" + oneImported},
        {"a line of 16 MiB", "", "--import - < " + (work / "long.ics").string(), 0,
            "daywise: not imported: the component at line 2: a line longer than 1 MiB (line 3)\n" + oneImported},
    };
    for (Case const& c : cases) {
        TempDir dir;
        testing_support::Finished const imported = importUnderLimits(dir, c.pipeFrom, c.feed);
        // Asserted first, because the status, messages and file of a run that was cut off by the
        // time limit mean nothing.
        ASSERT_NE(imported.status, timedOut) << c.what;
        EXPECT_EQ(imported.status, c.status) << c.what;
        EXPECT_EQ(imported.errors, c.errors) << c.what;
        // In these cases a run that fails as a whole leaves no file behind, while the two that
        // succeed each import the one to-do and so create it.
        EXPECT_EQ(dir.exists("DATEDATA.DAT"), c.status == 0) << c.what;
    }
}

}

namespace {

// A few thousand appointments of every kind, as the entry or a hand edit
// leaves them: code page 437 text, lines that begin with a blank and "@",
// blanks and tabs at both ends, empty lines first, between and last, texts
// of no line or only empty ones, some of the entry's 252 lines.
std::string generatedAppointments()
{
    // The seed is fixed and the engine's sequence is laid down by the C++ standard, so each run
    // generates the same file. Reducing with % keeps it that way; the standard distributions may
    // differ between libraries.
    std::mt19937 random {20270310};
    auto const below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    auto const line = [&] {
        switch (below(8)) {
        case 0: return std::string {};
        case 1: return " @" + std::to_string(below(1000));
        case 2: return std::string(static_cast<std::size_t>(1 + below(3)), ' ') + "Dentist" + (below(2) ? "\t" : " ");
        default: {
            std::string text;
            for (int i = below(36); i > 0; --i) {
                // One byte in ten is a tab and the rest lie in 32 ... 255, so a text never holds a
                // CR or LF that would split it into two lines.
                int const byte = below(10) == 0 ? '\t' : 32 + below(224);
                text += static_cast<char>(byte);
            }
            // A line that begins with "@" could be taken for a header and change the number of
            // entries, which the test expects to be 3000.
            if (text.starts_with('@'))
                text.front() = ' ';
            return text;
        }
        }
    };
    std::string const kinds = "0123456789:";
    std::string file;
    for (int i = 0; i < 3000; ++i) {
        char const kind = kinds[static_cast<std::size_t>(below(static_cast<int>(kinds.size())))];
        char header[32];
        // The day stays within 1 ... 28, which each month has, and the year within 1990 ... 2019,
        // so each header holds a real date.
        if (kind == ':')
            std::snprintf(header, sizeof header, "@%02d-%02d-%04d:", 1 + i % 12,
                1 + i % 28 + (i % 12 == 1 && i % 7 == 0), 1990 + i % 30);
        else
            std::snprintf(header, sizeof header, "@%02d-%02d-%04d%c", 1 + i % 12, 1 + i % 28, 1990 + i % 30, kind);
        file += std::string {header} + "\r\n";
        // About one entry in fifty gets 251 or 252 lines, to reach the longest text the entry
        // allows; the others get 0 to 6.
        int const count = below(50) == 0 ? 251 + below(2) : below(7);
        std::vector<std::string> lines;
        for (int n = 0; n < count; ++n)
            lines.push_back(line());
        // Most end as the entry ends them, with one empty line.
        if (below(4) != 0 && !lines.empty() && lines.size() < appointments::mostTextLines) {
            // Empty lines at the end shrink to exactly one. A text of empty lines alone becomes a
            // single empty line.
            while (!lines.empty() && lines.back().empty())
                lines.pop_back();
            lines.emplace_back();
        }
        for (std::string const& text : lines)
            file += text + "\r\n";
    }
    return file;
}

// The file with the storing date of each header taken out: the date of a
// kind 0 ... 9, the year of a single day.
std::string withoutStoringDates(std::string const& file)
{
    std::string plain;
    std::size_t start = 0;
    while (start < file.size()) {
        // When the last line has no line feed, find gives npos and the minimum falls back to the
        // last byte: with 10 bytes the end is 9 + 1 = 10. The line feed otherwise stays with its
        // line.
        std::size_t const end = std::min(file.find('\n', start), file.size() - 1) + 1;
        std::string line = file.substr(start, end - start);
        // The kind is at index 11, after "@" and ten characters of date. "@03-10-20271" becomes
        // "@1", and "@02-12-2027:" loses "-2027" and becomes "@02-12:", since the month and day of
        // a single day are part of the appointment.
        if (line.starts_with('@') && line.size() > 12) {
            char const kind = line[11];
            if (kind >= '0' && kind <= '9')
                line.erase(1, 10);
            else if (kind == ':')
                line.erase(6, 5);
        }
        plain += line;
        start = end;
    }
    return plain;
}

TEST(ImportProgram, AnExportComesBackAsTheSameBytesAndAddsNothingWhereItCameFrom)
{
    TempDir source;
    std::string const original = generatedAppointments();
    source.write("DATEDATA.DAT", original);
    testing_support::Finished const exported = testing_support::runProgram(
        testing_support::daywiseOn(today, {"-C", source.path().string(), "--ics"}), source.path());
    ASSERT_EQ(exported.status, 0) << exported.errors;
    ASSERT_EQ(exported.errors, "");
    // Many texts need the exact lines, and many do not.
    std::size_t exact = 0;
    // The line feed in the search text makes sure that the property name is counted only at the
    // start of a line, not inside a summary.
    for (std::size_t at = exported.output.find("\nX-DAYWISE-LINES:"); at != std::string::npos;
         at = exported.output.find("\nX-DAYWISE-LINES:", at + 1))
        ++exact;
    // Guards the generated data: were nearly no text or nearly each text exported with exact
    // lines, one of the two ways back would go untested.
    EXPECT_GT(exact, 300u);
    EXPECT_LT(exact, 2700u);

    TempDir copy;
    testing_support::Finished const imported = importInto(copy, exported.output);
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.errors, "daywise: 3000 imported, 0 already in DATEDATA.DAT, 0 not imported\n");
    std::string const copied = copy.read("DATEDATA.DAT");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole files; the loop below
    // names the first line that differs.
    EXPECT_TRUE(withoutStoringDates(copied) == withoutStoringDates(original));
    std::vector<std::string> const from = testing_support::linesOf(withoutStoringDates(original));
    std::vector<std::string> const back = testing_support::linesOf(withoutStoringDates(copied));
    ASSERT_EQ(back.size(), from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        ASSERT_EQ(back[i], from[i]) << "line " << i + 1;

    // The entries in source were stored under other dates than today, yet they must be recognised.
    // The file is then compared with its dates included, as it must not change at all.
    testing_support::Finished const again = importInto(source, exported.output);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.errors, "daywise: 0 imported, 3000 already in DATEDATA.DAT, 0 not imported\n");
    EXPECT_EQ(source.read("DATEDATA.DAT"), original);
}

}
