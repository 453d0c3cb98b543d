/*
 * Runs daywise with --sync as a child process on a temporary directory and compares its exit
 * status, its messages and the exact bytes of DATEDATA.DAT and the calendar folder with what is
 * expected. A test writes appointments and .ics files, calls sync, edits one side or both, and
 * syncs again. The later runs depend on the .daywise-sync file that an earlier run left in the
 * folder, so the order of edits and syncs within a test matters. The clock is set to a fixed day
 * because imported appointments are stored under the current date.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/child_process.h"
#include "support/temp_dir.h"

using testing_support::Finished;
using testing_support::TempDir;

namespace {

// 10 March 2027 is a Wednesday.
std::string const today = "2027-03-10";

Finished sync(TempDir const& dir, std::string const& folder = "cal")
{
    // The folder is given relative to the -C directory, yet the program reports it by its full
    // path, so the tests build that path for comparison. NO_FAKE_STAT tells libfaketime to leave
    // file times alone; the check that a second sync writes nothing compares such times.
    return testing_support::runProgram(testing_support::daywiseOn(today, {"-C", dir.path().string(), "--sync", folder}),
        dir.path(), {}, {"LC_ALL=C.UTF-8", "NO_FAKE_STAT=1"});
}

// Builds the whole summary line, since the tests mostly compare the complete output. The first
// text counts what happened to the appointments, the second what happened to the files in the
// folder. The dir argument must be the full path of the folder, as printed.
std::string counts(std::string const& appointments, std::string const& folder, int notRepresentable = 0,
    int conflicts = 0, std::string const& dir = "")
{
    return "DATEDATA.DAT: " + appointments + "; " + dir + ": " + folder + "; " + std::to_string(notRepresentable)
        + " not representable; " + std::to_string(conflicts) + " conflicts\n";
}

// One item file as another program writes it: LF line ends, a VTIMEZONE
// and a timed start.
std::string itemFile(std::string const& uid, std::string const& lines)
{
    // The lines are put directly before END:VEVENT, so they must end in a line feed. The time zone
    // brings a DTSTART of its own, from 1970, which must not be taken for that of the event.
    return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//other//EN\nBEGIN:VTIMEZONE\nTZID:Europe/Berlin\n"
           "BEGIN:STANDARD\nDTSTART:19701025T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\n"
           "END:VTIMEZONE\nBEGIN:VEVENT\nUID:"
        + uid + "\nDTSTAMP:20270101T000000Z\n" + lines + "END:VEVENT\nEND:VCALENDAR\n";
}

// 5 March 2027 is a Friday, five days before the fixed today. An import is stored under today's
// date with the weekday as a digit after the year, so this becomes @03-10-20275.
std::string const weeklyOnFriday = "DTSTART;VALUE=DATE:20270305\nRRULE:FREQ=WEEKLY;BYDAY=FR\nSUMMARY:Yoga\n";

TEST(SyncProgram, MakesTheAppointmentsAndTheFolderAgreeBothWays)
{
    TempDir dir;
    std::string const stored = "@01-05-20263\r\nChoir practice\r\n\r\n"
                               "@01-05-2026:\r\nWinter sale ends\r\n\r\n"
                               "@01-05-2026:\r\nWinter sale ends\r\n\r\n"
                               "@01-05-20269\r\nBuy milk\r\nat M\x81ller's\r\n\r\n";
    dir.write("DATEDATA.DAT", stored);
    std::filesystem::create_directory(dir / "cal");
    dir.write("cal/yoga.ics", itemFile("yoga-1", weeklyOnFriday));
    std::string const folder = (dir / "cal").string();

    // The first sync is a union; two identical appointments are two items.
    Finished const first = sync(dir);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.output, counts("1 added, 0 changed, 0 erased", "4 added, 0 removed", 0, 0, folder));
    EXPECT_EQ(first.errors, "");
    EXPECT_EQ(dir.read("DATEDATA.DAT"), stored + "@03-10-20275\r\nYoga\r\n\r\n");
    std::vector<std::string> const names = testing_support::namesIn(dir / "cal");
    // Four files made from the stored appointments, yoga.ics and the state file give six names.
    // The generated ones are at index 1 to 4, between the leading dot and the y.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], ".daywise-sync");
    EXPECT_EQ(names[5], "yoga.ics");
    for (std::size_t i = 1; i < 5; ++i) {
        std::string const item = dir.read("cal/" + names[i]);
        EXPECT_TRUE(item.starts_with("BEGIN:VCALENDAR\r\n")) << item;
        // A file made by daywise is named after its UID: cutting the four characters of ".ics"
        // from the name must give the UID in the item.
        EXPECT_NE(item.find("UID:" + names[i].substr(0, names[i].size() - 4) + "\r\n"), std::string::npos) << item;
        EXPECT_EQ(std::filesystem::status(dir / "cal" / names[i]).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::others_read);
    }

    // Nothing changed: nothing is written.
    auto const stateTime = std::filesystem::last_write_time(dir / "cal/.daywise-sync");
    Finished const again = sync(dir);
    EXPECT_EQ(again.output, counts("0 added, 0 changed, 0 erased", "0 added, 0 removed", 0, 0, folder));
    EXPECT_EQ(std::filesystem::last_write_time(dir / "cal/.daywise-sync"), stateTime);

    // The folder's changes come in: a file changed, one removed, one new;
    // an appointment erased in daywise has its file removed.
    std::string choirFile;
    // The generated names are not known beforehand, so the file is found by its summary.
    for (std::string const& name : names)
        if (dir.read("cal/" + name).find("SUMMARY:Choir practice") != std::string::npos)
            choirFile = name;
    dir.write("cal/yoga.ics",
        itemFile("yoga-1",
            "DTSTART;VALUE=DATE:20270306\nRRULE:FREQ=WEEKLY;BYDAY=SA\n"
            "SUMMARY:Yoga\n"));
    // Removes a generated file other than the choir one, because the choir appointment is to be
    // erased from the daywise side and must still have its file when the sync starts.
    std::filesystem::remove(dir / "cal" / (choirFile == names[2] ? names[3] : names[2]));
    dir.write("cal/new.ics",
        itemFile("new-1",
            "DTSTART;VALUE=DATE:20270308\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\n"
            "SUMMARY:Stand-up\n"));
    // Choir practice is the first entry of the file, and the first sync kept the stored bytes in
    // place, so cutting off the length of that entry erases exactly it.
    std::string const withoutChoir
        = dir.read("DATEDATA.DAT").substr(std::string {"@01-05-20263\r\nChoir practice\r\n\r\n"}.size());
    dir.write("DATEDATA.DAT", withoutChoir);
    Finished const changes = sync(dir);
    EXPECT_EQ(changes.status, 0) << changes.errors;
    // On the appointment side Stand-up is added, Yoga changed and one entry erased for its removed
    // file. On the folder side only the choir file goes.
    EXPECT_EQ(changes.output, counts("1 added, 1 changed, 1 erased", "0 added, 1 removed", 0, 0, folder));
    EXPECT_FALSE(std::filesystem::exists(dir / "cal" / choirFile));
    std::string const now = dir.read("DATEDATA.DAT");
    // Equal results of find and rfind rule out a second copy, but they are also equal when the
    // text is absent, so the next check shows that Yoga is there. Its digit went from 5 to 6 with
    // the move from Friday to Saturday; Monday to Friday together give 7.
    EXPECT_EQ(now.find("Yoga"), now.rfind("Yoga"));
    EXPECT_NE(now.find("@03-10-20276\r\nYoga\r\n\r\n"), std::string::npos) << now;
    EXPECT_NE(now.find("@03-10-20277\r\nStand-up\r\n\r\n"), std::string::npos) << now;
    EXPECT_EQ(now.find("Winter sale ends"), now.rfind("Winter sale ends")) << now;
    EXPECT_EQ(sync(dir).output, counts("0 added, 0 changed, 0 erased", "0 added, 0 removed", 0, 0, folder));

    // Without its state the next sync erases nothing and doubles nothing.
    std::filesystem::remove(dir / "cal/.daywise-sync");
    Finished const lost = sync(dir);
    EXPECT_EQ(lost.output, counts("0 added, 0 changed, 0 erased", "0 added, 0 removed", 0, 0, folder));
    EXPECT_EQ(dir.read("DATEDATA.DAT"), now);
}

TEST(SyncProgram, LeavesWhatTheFileCannotHoldAndListsItOnce)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "cal");
    std::string const monthly = itemFile("rent", "DTSTART;VALUE=DATE:20270301\nRRULE:FREQ=MONTHLY\nSUMMARY:Rent\n");
    dir.write("cal/rent.ics", monthly);
    Finished const first = sync(dir);
    EXPECT_EQ(first.status, 0);
    // The message writes the start 20270301 as month-day-year, 03-01-2027.
    EXPECT_EQ(first.errors,
        "daywise: not representable, left in the folder: rent.ics: 03-01-2027 \"Rent\": a monthly or other "
        "frequency\n");
    EXPECT_NE(first.output.find("; 1 not representable;"), std::string::npos);
    // The summary counts only newly listed items, so it falls to 0 along with the message although
    // rent.ics is still in the folder.
    for (int i = 0; i < 3; ++i) {
        Finished const later = sync(dir);
        EXPECT_EQ(later.errors, "");
        EXPECT_NE(later.output.find("; 0 not representable;"), std::string::npos);
    }
    EXPECT_EQ(dir.read("cal/rent.ics"), monthly);
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "");
}

TEST(SyncProgram, SkipsBadEntriesWithAMessageAndChangesNothingElse)
{
    TempDir dir;
    // A second directory, so that the link to it really leads out of the synced one.
    TempDir outside;
    outside.write("elsewhere.ics", itemFile("away", weeklyOnFriday));
    std::filesystem::create_directory(dir / "cal");
    std::filesystem::create_directory(dir / "cal/sub");
    dir.write("cal/notes.ics", "shopping list\n");
    dir.write("cal/two.ics",
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\nBEGIN:VEVENT\nUID:one\nDTSTART;VALUE=DATE:20270305\n"
        "RRULE:FREQ=WEEKLY\nEND:VEVENT\nBEGIN:VEVENT\nUID:two\nDTSTART;VALUE=DATE:20270305\nRRULE:FREQ=WEEKLY\n"
        "END:VEVENT\nEND:VCALENDAR\n");
    // The NUL is added as a string of length one, since a "\0" literal would add nothing. It
    // stands right after the item, so its expected offset is the item's length.
    dir.write("cal/nul.ics", itemFile("nul", weeklyOnFriday) + std::string(1, '\0'));
    // 2 << 20 is 2097152 characters, twice the limit of 1 MiB.
    dir.write("cal/huge.ics", itemFile("huge", weeklyOnFriday + "DESCRIPTION:" + std::string(2 << 20, 'x') + "\n"));
    dir.write("cal/slash.ics", itemFile("a/b", weeklyOnFriday));
    dir.write("cal/dots.ics", itemFile("..", weeklyOnFriday));
    // same.ics is written before good.ics but is still the one skipped: the first name in sorted
    // order keeps the UID, not the oldest file.
    dir.write("cal/same.ics", itemFile("good", weeklyOnFriday));
    dir.write("cal/good.ics", itemFile("good", weeklyOnFriday));
    dir.write("cal/tab\t.ics", itemFile("tab", weeklyOnFriday));
    std::filesystem::create_symlink(outside / "elsewhere.ics", dir / "cal/link.ics");
    // A link that stays inside the folder is followed, and is then skipped only because it repeats
    // the UID of good.ics.
    std::filesystem::create_symlink(dir / "cal/good.ics", dir / "cal/inside.ics");
    Finished const run = sync(dir);
    EXPECT_EQ(run.status, 0);
    // The messages come in the order of the file names, and skipped entries leave the exit status
    // at 0. The tab in a name is printed as "?".
    EXPECT_EQ(run.errors,
        "daywise: skipped dots.ics: a UID holding / or ..\n"
        "daywise: skipped huge.ics: larger than 1 MiB\n"
        "daywise: skipped inside.ics: its UID is that of good.ics\n"
        "daywise: skipped link.ics: a symbolic link out of the folder\n"
        "daywise: skipped notes.ics: not iCalendar: no VEVENT or VTODO\n"
        "daywise: skipped nul.ics: a NUL byte at offset "
            + std::to_string(itemFile("nul", weeklyOnFriday).size())
            + "\n"
              "daywise: skipped same.ics: its UID is that of good.ics\n"
              "daywise: skipped slash.ics: a UID holding / or ..\n"
              "daywise: skipped sub: a subdirectory\n"
              "daywise: skipped tab?.ics: a name holding a control character\n"
              "daywise: skipped two.ics: several items in one file\n");
    EXPECT_EQ(run.output, counts("1 added, 0 changed, 0 erased", "0 added, 0 removed", 0, 0, (dir / "cal").string()));
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@03-10-20275\r\nYoga\r\n\r\n");
    // The twelve entries made above, skipped ones included, and the state file.
    EXPECT_EQ(testing_support::namesIn(dir / "cal").size(), 13u);
    // A file that goes bad after a sync keeps its appointment, and is named
    // again at each sync.
    dir.write("cal/good.ics", "not any more\n");
    // An unreadable file does not count as a removed one, which would erase Yoga. Unlike the items
    // that cannot be represented, it is reported on every run.
    Finished const bad = sync(dir);
    Finished const again = sync(dir);
    EXPECT_EQ(bad.errors, again.errors);
    EXPECT_NE(again.errors.find("daywise: skipped good.ics: not iCalendar"), std::string::npos) << again.errors;
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@03-10-20275\r\nYoga\r\n\r\n");
}

TEST(SyncProgram, ChangesOnlyTheBytesOfWhatItErasesAndAdds)
{
    // Files edited elsewhere: each loses the appointment "Gone" and gains one
    // at its end; every other byte stays as it stood.
    struct Case {
        char const* what;
        std::string before;
        std::string gone;
        std::string after;
        // What the sync must put after the last stored line before it can append. It is empty
        // unless that line lacks its end: "Buy milk" then gets "\r\n", and the new header starts
        // on a line of its own.
        std::string lineEnd;
    };
    std::string const gone = "@01-06-20263\r\nGone\r\n\r\n";
    std::vector<Case> const cases {
        {"LF line ends", "@01-05-20263\nChoir practice\n\n", "@01-06-20263\nGone\n\n", "@01-07-20263\nBuy milk\n\n",
            ""},
        {"a byte order mark, a line before the first header and bare CRs",
            "\xEF\xBB\xBFwritten by hand\r\n@01-05-20263\rChoir practice\r\r", gone, "", ""},
        {"a line of 40 KiB and a last line without its line end",
            "@01-05-20263\r\n" + std::string(40 * 1024, 'x') + "\r\n\r\n", gone, "@01-07-20263\r\nBuy milk", "\r\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string const stored = c.before + c.gone + c.after;
        dir.write("DATEDATA.DAT", stored);
        // The folder does not exist yet, so this run creates it and fills it from the
        // appointments. DATEDATA.DAT must come through unchanged, odd line ends included.
        Finished const first = sync(dir);
        ASSERT_EQ(first.status, 0) << first.errors;
        EXPECT_EQ(dir.read("DATEDATA.DAT"), stored);
        for (std::string const& name : testing_support::namesIn(dir / "cal"))
            if (dir.read("cal/" + name).find("SUMMARY:Gone\r\n") != std::string::npos)
                std::filesystem::remove(dir / "cal" / name);
        dir.write("cal/new.ics",
            itemFile("new-1",
                "DTSTART;VALUE=DATE:20270308\nRRULE:FREQ=WEEKLY;BYDAY=MO\n"
                "SUMMARY:Stand-up\n"));
        Finished const changes = sync(dir);
        EXPECT_EQ(changes.status, 0) << changes.errors;
        EXPECT_EQ(changes.output,
            counts("1 added, 0 changed, 1 erased", "0 added, 0 removed", 0, 0, (dir / "cal").string()));
        std::string const now = dir.read("DATEDATA.DAT");
        // The new entry has CRLF line ends even in a file that uses LF, and its digit 1 stands for
        // Monday.
        std::string const expected = c.before + c.after + c.lineEnd + "@03-10-20271\r\nStand-up\r\n\r\n";
        // Compared as a truth value so that a failure prints only the last 80 bytes, not a line of
        // 40 KiB.
        EXPECT_TRUE(now == expected) << "the file ends in "
                                     << now.substr(now.size() - std::min<std::size_t>(now.size(), 80));
    }
}

TEST(SyncProgram, ChangesNothingWhenTheFolderCannotBeMade)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", "@01-05-20263\r\nChoir practice\r\n\r\n");
    // A regular file where a parent directory is needed makes creating plain/cal fail.
    dir.write("plain", "");
    Finished const run = sync(dir, "plain/cal");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    // Only the start of the message is compared; the reason after the colon is left open.
    EXPECT_TRUE(run.errors.starts_with("daywise: cannot sync " + (dir / "plain/cal").string() + ": ")) << run.errors;
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "@01-05-20263\r\nChoir practice\r\n\r\n");
}

}
