/*
 * Checks that a sync carries 1,000 waiting changes between DATEDATA.DAT and the folder cal without
 * losing or doubling one, both when it is killed partway and when it runs beside another sync and
 * direct edits. pendingChanges builds the starting state and the sorted texts expected from it.
 * expectConverged then runs a clean sync, compares both sides with that list, and asks that a
 * further sync finds nothing to do. The lists keep duplicates, so a doubled entry fails as a lost
 * one does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix_files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// A sync of dir/cal started in the background, its output dropped. The
// real clock runs it: what is checked is the texts, not the storing dates.
pid_t startSync(fs::path const& dir)
{
    pid_t const child = ::fork();
    // The exec keeps the process id, so a signal sent to the returned id reaches the sync itself.
    if (child == 0) {
        int const null = ::open("/dev/null", O_WRONLY);
        if (::chdir(dir.c_str()) < 0)
            ::_exit(126);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "-C", dir.c_str(), "--sync", "cal", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

int waitForExit(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

testing_support::Finished sync(fs::path const& dir)
{
    return testing_support::runProgram({DAYWISE_BINARY, "-C", dir.string(), "--sync", "cal"}, dir);
}

// The whole report of a sync with nothing to do; compared as one string, it fails on any count
// other than 0.
std::string unchanged(TempDir const& dir)
{
    return "DATEDATA.DAT: 0 added, 0 changed, 0 erased; " + (dir / "cal").string()
        + ": 0 added, 0 removed; 0 not representable; 0 conflicts\n";
}

// The first text line of every appointment, sorted.
std::vector<std::string> appointmentTexts(TempDir const& dir)
{
    std::string const file = dir.read("DATEDATA.DAT");
    std::vector<std::string> texts;
    bool header = false;
    // A line is taken when the one before it began with @. For "@01-05-20260", "Item 0" and an
    // empty line, the first pass sets header, the second stores "Item 0" and clears it, and the
    // third stores nothing.
    for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2) {
        if (header)
            texts.push_back(file.substr(at, end - at));
        header = file[at] == '@';
    }
    std::ranges::sort(texts);
    return texts;
}

// Erases the appointment whose first line is text, as the erase screen
// does: one locked rewrite, given up and tried again when the file turns
// out to have changed since its lines were counted.
void eraseAppointment(TempDir const& dir, std::string const& text)
{
    platform::PosixFiles files {dir.path()};
    for (;;) {
        std::string const file = dir.read("DATEDATA.DAT");
        // The line ends on both sides make the whole line match, so "New 7" does not find "New
        // 70". The text must be in the file.
        std::size_t const textAt = file.find("\r\n" + text + "\r\n");
        // Steps back to the header above the text. For the first appointment rfind finds nothing,
        // and npos + 2 wraps to 1; no LF lies before that, so first still becomes 0.
        std::size_t const header = file.rfind("\r\n@", textAt) + 2;
        std::size_t const next = file.find("\r\n@", textAt + 2);
        std::size_t const first = static_cast<std::size_t>(std::count(file.begin(), file.begin() + header, '\n'));
        // Without a later header the appointment runs to the end of the file, and SIZE_MAX is a
        // bound no line reaches.
        std::size_t const last = next == std::string::npos
            ? SIZE_MAX
            : static_cast<std::size_t>(std::count(file.begin(), file.begin() + next + 2, '\n'));
        std::vector<std::string> seen;
        bool const done = files.rewriteKeepingIf(
            "DATEDATA.DAT",
            [&](std::string_view line) {
                seen.emplace_back(line);
                // The current line has index size - 1; those from first up to but not including
                // last are dropped.
                return seen.size() - 1 < first || seen.size() - 1 >= last;
            },
            [&] {
                // Works on the lines gathered above: the dropped range must still begin with a
                // header and this text and end where another header or the end of the file
                // follows. Otherwise the offsets are stale and the loop counts afresh.
                return seen.size() > first + 1 && seen[first].starts_with('@') && seen[first + 1] == text
                    && (last >= seen.size() || seen[last].starts_with('@'));
            });
        if (done)
            return;
    }
}

// The SUMMARY of every item file of dir/cal, sorted.
std::vector<std::string> itemTexts(TempDir const& dir)
{
    std::vector<std::string> texts;
    for (fs::directory_entry const& entry : fs::directory_iterator {dir / "cal"}) {
        if (entry.path().filename().string().starts_with('.'))
            continue;
        std::string const item = dir.read("cal/" + entry.path().filename().string());
        std::size_t const summary = item.find("SUMMARY:") + 8;
        texts.push_back(item.substr(summary, item.find("\r\n", summary) - summary));
    }
    std::ranges::sort(texts);
    return texts;
}

// Copies a folder with the modification times of its files, as a sync
// left them.
void copyTree(fs::path const& from, fs::path const& to)
{
    fs::copy(from, to, fs::copy_options::recursive);
    // Runs after the whole copy, since creating a file in a subfolder would change that folder's
    // time again.
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator {from})
        fs::last_write_time(to / fs::relative(entry.path(), from), entry.last_write_time());
}

std::string itemFile(std::string const& uid, std::string const& summary)
{
    // March 5, 2027 is a Friday, so the start agrees with BYDAY=FR.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid
        + "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270305\r\nRRULE:FREQ=WEEKLY;BYDAY=FR\r\nSUMMARY:"
        + summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// 400 appointments synced, then 1,000 changes waiting on both sides: 300
// added and 100 erased in daywise; 300 files added, 100 removed and 200
// changed in the folder. Answers the texts both sides hold once the changes
// are carried over.
std::vector<std::string> pendingChanges(TempDir const& dir)
{
    std::string stored;
    for (int i = 0; i < 400; ++i)
        stored += "@01-05-2026" + std::to_string(i % 7) + "\r\nItem " + std::to_string(i) + "\r\n\r\n";
    dir.write("DATEDATA.DAT", stored);
    // Must come before the edits below: only against a synced start is a missing entry an erased
    // one.
    EXPECT_EQ(sync(dir.path()).status, 0);
    std::vector<std::string> expected;
    std::string kept;
    // Starting at 100 leaves out items 0 to 99, the ones erased on the daywise side.
    for (int i = 100; i < 400; ++i)
        kept += "@01-05-2026" + std::to_string(i % 7) + "\r\nItem " + std::to_string(i) + "\r\n\r\n";
    for (int i = 0; i < 300; ++i) {
        kept += "@01-06-20263\r\nNew " + std::to_string(i) + "\r\n\r\n";
        expected.push_back("New " + std::to_string(i));
        dir.write("cal/phone-" + std::to_string(i) + ".ics",
            itemFile("phone-" + std::to_string(i), "Phone " + std::to_string(i)));
        expected.push_back("Phone " + std::to_string(i));
    }
    dir.write("DATEDATA.DAT", kept);
    for (fs::directory_entry const& entry : fs::directory_iterator {dir / "cal"}) {
        std::string const name = entry.path().filename().string();
        std::string item = dir.read("cal/" + name);
        std::size_t const summary = item.find("SUMMARY:Item ");
        // The phone files just written have another summary, so they are passed over here and stay
        // as added.
        if (name.starts_with('.') || summary == std::string::npos)
            continue;
        // "SUMMARY:Item " has 13 characters, and stoi stops at the CR after the number.
        int const number = std::stoi(item.substr(summary + 13));
        // Items 100 to 199 go and 200 to 399 change; those below 100 stay, for the sync to remove.
        // That leaves 300 new, 300 phone and 200 changed texts, 800 in all.
        if (number >= 100 && number < 200) {
            fs::remove(entry.path());
        } else if (number >= 200) {
            std::string const old = "Item " + std::to_string(number) + "\r\n";
            // Replaces each occurrence in the item; the loop ends because the new text does not
            // contain the old one.
            for (std::size_t at; (at = item.find(old)) != std::string::npos;)
                item.replace(at, old.size(), "Changed " + std::to_string(number) + "\r\n");
            dir.write("cal/" + name, item);
            expected.push_back("Changed " + std::to_string(number));
        }
    }
    std::ranges::sort(expected);
    return expected;
}

void expectConverged(TempDir const& dir, std::vector<std::string> const& expected, std::string const& what)
{
    testing_support::Finished const clean = sync(dir.path());
    EXPECT_EQ(clean.status, 0) << what << clean.errors;
    EXPECT_EQ(appointmentTexts(dir), expected) << what;
    EXPECT_EQ(itemTexts(dir), expected) << what;
    // The sync above may still have had work to do; this one must find both sides settled.
    EXPECT_EQ(sync(dir.path()).output, unchanged(dir)) << what;
}

}

TEST(SyncSafety, AKilledSyncIsFinishedByTheNextWithoutLossOrDoubles)
{
    TempDir const pending;
    std::vector<std::string> const expected = pendingChanges(pending);
    ASSERT_EQ(expected.size(), 800u);

    TempDir const whole;
    fs::remove(whole.path());
    copyTree(pending.path(), whole.path());
    auto const started = std::chrono::steady_clock::now();
    // An undisturbed run shows that the expected texts are right without a kill, and its duration
    // sets the range of the kill moments.
    ASSERT_EQ(waitForExit(startSync(whole.path())), 0);
    auto const wholeRun = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(appointmentTexts(whole), expected);
    EXPECT_EQ(itemTexts(whole), expected);

    std::mt19937 random {20261225};
    // Reaches to 6/5 of the measured run: if that took 500 ms, kills fall between 0 and 600 ms, so
    // some may come after the sync has ended.
    std::uniform_int_distribution<long> anyMoment {0,
        std::chrono::duration_cast<std::chrono::microseconds>(wholeRun).count() * 6 / 5};
    for (int attempt = 0; attempt < 16; ++attempt) {
        TempDir const dir;
        fs::remove(dir.path());
        // Each attempt starts from the same waiting changes, so pending itself must never be
        // synced.
        copyTree(pending.path(), dir.path());
        long const killAfter = anyMoment(random);
        pid_t const child = startSync(dir.path());
        std::this_thread::sleep_for(std::chrono::microseconds {killAfter});
        ::kill(child, SIGKILL);
        // The status is not checked, as the sync may have ended before the signal. The wait makes
        // sure it is gone before the next one starts.
        waitForExit(child);
        expectConverged(dir, expected, "killed after " + std::to_string(killAfter) + " us");
    }
}

TEST(SyncSafety, SyncsAndChangesFromTheScreenAtOnceLoseNothing)
{
    TempDir const dir;
    std::vector<std::string> expected = pendingChanges(dir);
    // While two syncs run, appointments are added and erased as the screen
    // adds and erases them, through the same locks.
    pid_t const first = startSync(dir.path());
    pid_t const second = startSync(dir.path());
    platform::PosixFiles files {dir.path()};
    for (int i = 0; i < 40; ++i) {
        files.appendLines("DATEDATA.DAT", "@01-07-20264\r\nTyped " + std::to_string(i) + "\r\n\r\n");
        expected.push_back("Typed " + std::to_string(i));
    }
    // This text is in the file from pendingChanges on, so it can be found however far the syncs
    // have come.
    std::string const erased = "New 7";
    eraseAppointment(dir, erased);
    EXPECT_EQ(waitForExit(first), 0);
    EXPECT_EQ(waitForExit(second), 0);
    expected.erase(std::ranges::find(expected, erased));
    // The typed texts were added at the end, and the comparison goes element by element against
    // sorted lists.
    std::ranges::sort(expected);
    expectConverged(dir, expected, "two syncs and the screen at once");
}
