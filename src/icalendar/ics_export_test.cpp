/*
 * Exports small appointment files written by hand and compares the calendar that comes back, byte
 * for byte where the layout matters. Each case goes through exportOf, which puts its text into a
 * temporary directory as the appointment file and runs the real export over it. The time stamp
 * passed in is fixed, so only the UIDs are not known beforehand; uidsOf reads them out of the
 * result.
 */
#include <gtest/gtest.h>

#include "icalendar/ics_export.h"
#include "platform/posix_files.h"
#include "support/string_output.h"
#include "support/temp_dir.h"

namespace icalendar {
namespace {

struct Export {
    std::string calendar;
    LeftOut leftOut;
};

Export exportOf(std::string const& appointmentFile)
{
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT", appointmentFile);
    platform::PosixFiles files {dir.path()};
    testing_support::StringOutput out;
    LeftOut const leftOut = exportCalendar(files, "20261222T083000Z", out);
    return {out.text, leftOut};
}

// The UID lines of a calendar, in order.
std::vector<std::string> uidsOf(std::string const& calendar)
{
    // The search starts at the line break, so a "UID:" in the middle of a line is not taken. The 5
    // skipped characters are that break and "UID:", and the next CR ends the value.
    std::vector<std::string> uids;
    for (std::size_t at = calendar.find("\nUID:"); at != std::string::npos; at = calendar.find("\nUID:", at + 1))
        uids.push_back(calendar.substr(at + 5, calendar.find('\r', at) - at - 5));
    return uids;
}

TEST(IcsExport, WritesEventsAndTasksWithTheirText)
{
    // Five appointments, of which three come out: kind ';' is unknown, and February 30 is no day
    // for a ':' appointment, whose date is its own. The text before the first header belongs to
    // none.
    Export const result = exportOf("before any appointment\r\n"
                                   "@03-02-20261\r\nDentist, Dr. M\x81ller\r\nbring card\r\n\r\n"
                                   "@03-02-20269\r\n\r\nCall home\r\n\r\n"
                                   "@03-02-2026;\r\nKind unknown\r\n\r\n"
                                   "@02-30-2026:\r\nNo such day\r\n\r\n"
                                   "@12-31-99996\r\n\r\n");
    std::vector<std::string> const uids = uidsOf(result.calendar);
    // The expected text below indexes uids, so a wrong count must stop the test here.
    ASSERT_EQ(uids.size(), 3u);
    EXPECT_EQ(result.calendar,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//daywise//Appointments//EN\r\nCALSCALE:GREGORIAN\r\n"
        "BEGIN:VEVENT\r\nUID:"
            + uids[0]
            + "\r\nDTSTAMP:20261222T083000Z\r\n"
              "DTSTART;VALUE=DATE:19010107\r\nDTEND;VALUE=DATE:19010108\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n"
              "SUMMARY:Dentist\\, Dr. Müller\r\nDESCRIPTION:bring card\r\nEND:VEVENT\r\n"
              "BEGIN:VTODO\r\nUID:"
            + uids[1]
            + "\r\nDTSTAMP:20261222T083000Z\r\n"
              // SUMMARY and DESCRIPTION cannot carry the empty line first.
              "STATUS:NEEDS-ACTION\r\nSUMMARY:Call home\r\nX-DAYWISE-LINES:3//Call%20home/\r\nEND:VTODO\r\n"
              // A text of no line but the empty one has an empty SUMMARY.
              "BEGIN:VEVENT\r\nUID:"
            + uids[2]
            + "\r\nDTSTAMP:20261222T083000Z\r\n"
              "DTSTART;VALUE=DATE:19010105\r\nDTEND;VALUE=DATE:19010106\r\nRRULE:FREQ=WEEKLY;BYDAY=SA\r\nSUMMARY:\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
    EXPECT_EQ(result.leftOut.unknownKind, 1);
    EXPECT_EQ(result.leftOut.noSuchDay, 1);
}

TEST(IcsExport, UidsStayWithTheirAppointments)
{
    std::string const first = "@03-02-20261\r\nYoga\r\n\r\n";
    std::string const second = "@03-02-2026:\r\nYoga\r\n\r\n";
    std::vector<std::string> const alone = uidsOf(exportOf(first + second).calendar);
    ASSERT_EQ(alone.size(), 2u);
    // Both have the text "Yoga" and the same date, so only the kind can tell their UIDs apart.
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_EQ(uidsOf(exportOf(first + second).calendar), alone);

    // Another appointment added before them, and a copy of the first after.
    std::vector<std::string> const grown
        = uidsOf(exportOf("@01-01-20267\r\nWork\r\n\r\n" + first + second + first).calendar);
    ASSERT_EQ(grown.size(), 4u);
    EXPECT_EQ(grown[1], alone[0]);
    EXPECT_EQ(grown[2], alone[1]);
    // The first of two equal appointments keeps its UID, and the second gets "-2" before the '@':
    // "x@daywise" is followed by "x-2@daywise".
    EXPECT_EQ(grown[3], alone[0].substr(0, alone[0].find('@')) + "-2@daywise");
}

TEST(IcsExport, AnEmptyFileIsAnEmptyCalendar)
{
    Export const result = exportOf("");
    EXPECT_EQ(result.calendar,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//daywise//Appointments//EN\r\nCALSCALE:GREGORIAN\r\n"
        "END:VCALENDAR\r\n");
    EXPECT_EQ(result.leftOut.unknownKind + result.leftOut.noSuchDay, 0);
}

}
}
