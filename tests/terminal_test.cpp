#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/shell_command.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

using testing_support::linesOf;
using testing_support::output;
using testing_support::quoted;
using testing_support::TempDir;

namespace {

// The shell words that start the program's clock on 22 December 2026.
std::string fixedDay()
{
    std::string words = "env";
    for (std::string const& entry : testing_support::fakeClockOn("2026-12-22"))
        words += " '" + entry + "'";
    return words + " ";
}

// The column (from 0) of a byte of a UTF-8 line: the characters before it.
std::size_t columnOf(std::string const& line, std::size_t byte)
{
    std::size_t column = 0;
    for (std::size_t at = 0; at < byte; ++at)
        column += (static_cast<unsigned char>(line[at]) & 0xc0) != 0x80;
    return column;
}

// A day as the shown-date line writes it: "October 20 , 2027".
std::string shownDateText(std::chrono::sys_days day)
{
    static char const* const months[] {"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    std::chrono::year_month_day const date {day};
    return std::string(months[static_cast<unsigned>(date.month()) - 1]) + " "
        + std::to_string(static_cast<unsigned>(date.day())) + " , " + std::to_string(static_cast<int>(date.year()));
}

std::string withoutTrailingBlanks(std::string line)
{
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// daywise in a tmux pane of 80 x 43 on a tmux server of its own, started in a
// directory of its own (on 22 December 2026 unless the clock is left real) by
// a shell that notes the line settings before and after it and its exit
// status, then stays. The directory holds the appointments given, and the
// environment has the settings given (shell words such as "TERM=vt100").
enum class Clock { Fixed, Real };

struct PaneSetup {
    Clock clock = Clock::Fixed;
    std::string appointments {};
    std::string environment {};
};

class Pane {
public:
    explicit Pane(PaneSetup const& setup = {})
        : server_ {"daywise-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial_++)}
    {
        if (!setup.appointments.empty())
            dir.write("DATEDATA.DAT", setup.appointments);
        std::string const prefix = setup.clock == Clock::Fixed ? fixedDay() : "";
        std::string const script = "trap '' INT; stty -g >stty.before; " + prefix + quoted(DAYWISE_BINARY)
            + "; echo $? >status; stty -g >stty.now; mv stty.now stty.after; exec sleep 600";
        tmux("-f /dev/null new-session -d -x 80 -y 43 -s daywise -c " + quoted(dir.path().string())
            + " env LANG=C.UTF-8 COLORTERM= " + setup.environment + " sh -c " + quoted(script));
    }
    Pane(Pane const&) = delete;
    Pane& operator=(Pane const&) = delete;
    ~Pane() { tmux("kill-server"); }

    std::string tmux(std::string const& arguments) const
    {
        return output("tmux -L " + server_ + " " + arguments + " 2>/dev/null");
    }
    void keys(std::string const& names) const { tmux("send-keys -t daywise " + names); }
    void type(std::string const& text) const { tmux("send-keys -t daywise -l " + quoted(text)); }
    void resize(int columns, int rows) const
    {
        tmux("resize-window -t daywise -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    }
    std::vector<std::string> rows() const { return linesOf(tmux("capture-pane -p -t daywise")); }
    // A row with tmux's codes for the attributes of its characters.
    std::string rowWithAttributes(int number) const
    {
        std::vector<std::string> const all = linesOf(tmux("capture-pane -e -p -t daywise"));
        return number <= static_cast<int>(all.size()) ? all[number - 1] : "";
    }
    std::string row(int number) const
    {
        std::vector<std::string> const all = rows();
        return number <= static_cast<int>(all.size()) ? all[number - 1] : "";
    }
    // Sends the signal, and then the second one at once when given, to
    // daywise, the child of the pane's shell (with a real clock).
    void signalProgram(std::string const& name, std::string const& then = "") const
    {
        std::string const shell = tmux("display -p -t daywise '#{pane_pid}'");
        std::string const program = "$(pgrep -P " + shell.substr(0, shell.size() - 1) + ")";
        std::string command = "pid=" + program + "; kill -s " + name + " $pid";
        if (!then.empty())
            command += "; kill -s " + then + " $pid";
        std::system(command.c_str());
    }
    bool cursorShown() const { return tmux("display -p -t daywise '#{cursor_flag}'") == "1\n"; }
    // Whether the cursor is shown, and its column and row counted from 0.
    std::string cursor() const { return tmux("display -p -t daywise '#{cursor_flag} #{cursor_x} #{cursor_y}'"); }

    // Waits until a row holds the text; false when it does not come within
    // half a minute, time enough on a machine busy with other tests (the pane
    // is then printed).
    bool waitFor(int rowNumber, std::string const& text) const
    {
        return waitUntil([&] { return row(rowNumber).find(text) != std::string::npos; });
    }
    bool waitUntil(std::function<bool()> const& done) const
    {
        for (int tries = 0; tries < 1500; ++tries) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds {20});
        }
        for (std::string const& line : rows())
            std::fprintf(stderr, "|%s\n", line.c_str());
        return false;
    }
    bool ended() const
    {
        return waitUntil([&] { return dir.exists("stty.after"); });
    }

    TempDir dir;

private:
    inline static int serial_ = 0;
    std::string server_;
};

class TerminalProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null") != 0 || !testing_support::fakeClockAvailable())
            GTEST_SKIP() << "tmux or libfaketime is missing";
    }
};

}

TEST_F(TerminalProgram, ShowsTheMainScreenWithBoxesAndFollowsKeys)
{
    Pane pane;
    ASSERT_TRUE(pane.waitFor(5, "Today is December 22 , 2026"));
    EXPECT_FALSE(pane.cursorShown());
    std::vector<std::string> const rows = pane.rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(
        rows[0], "┌" + [] {
            std::string line;
            for (int i = 0; i < 77; ++i)
                line += "─";
            return line;
        }() + "┐");
    EXPECT_TRUE(rows[1].starts_with("│UP\\DOWN MONTH-")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("└───")) << rows[2];
    EXPECT_TRUE(pane.row(9).find("December 22 , 2026") != std::string::npos) << pane.row(9);

    pane.type("N");
    EXPECT_TRUE(pane.waitFor(9, "December 23 , 2026"));
    pane.type("G");
    ASSERT_TRUE(pane.waitFor(2, "Number of Month to goto(0 = ESC)?"));
    pane.type("3");
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(2, "Year?"));
    pane.type("1994");
    pane.keys("Enter");
    EXPECT_TRUE(pane.waitFor(9, "March"));
    EXPECT_TRUE(pane.row(9).find("1994") != std::string::npos) << pane.row(9);
}

TEST_F(TerminalProgram, AltAndAKeyGivesNoKey)
{
    Pane pane;
    ASSERT_TRUE(pane.waitFor(5, "Today is December 22 , 2026"));
    // tmux sends Alt and a key as ESC and the key; the N after them shows
    // that they have been read.
    pane.keys("M-n M-x M-ü");
    pane.type("N");
    ASSERT_TRUE(pane.waitFor(9, "December 23 , 2026"));
    EXPECT_EQ(pane.row(6).find("PROGRAM LAUNCHER"), std::string::npos) << pane.row(6);
    for (std::string const& line : pane.rows())
        EXPECT_EQ(line.find("December 24 , 2026"), std::string::npos) << line;
}

TEST_F(TerminalProgram, ShowsTheSameTextAsAHeadlessRunOfTheSameKeys)
{
    Pane pane;
    ASSERT_TRUE(pane.waitFor(5, "Today is"));
    pane.type("NNU");
    pane.keys("Right");  // an extended key, ignored by the main screen
    pane.type("G6");
    pane.keys("Enter");
    pane.type("2027");
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(9, "2027"));

    TempDir headless;
    std::string const dump = output("cd " + quoted(headless.path().string()) + " && printf 'NNU\\000MG6\\r2027\\r' | "
        + fixedDay() + quoted(DAYWISE_BINARY) + " --headless");
    std::vector<std::string> const expected = linesOf(dump);
    std::vector<std::string> shown = pane.rows();
    ASSERT_EQ(expected.size(), 43u);
    shown.resize(43);
    for (int row = 0; row < 43; ++row) {
        std::string text;
        // Box lines are drawn pixels, blank cells in the text.
        for (std::size_t at = 0; at < shown[row].size();) {
            bool const box = static_cast<unsigned char>(shown[row][at]) == 0xe2;
            text += box ? std::string(" ") : shown[row].substr(at, 1);
            at += box ? 3 : 1;
        }
        EXPECT_EQ(withoutTrailingBlanks(text), withoutTrailingBlanks(expected[row])) << "row " << row + 1;
    }
}

TEST_F(TerminalProgram, EveryWayOutGivesTheTerminalBack)
{
    struct Case {
        char const* name;
        std::function<void(Pane&)> leave;
        std::string status;
        // A row of the pane after the end, or "" for a cleared pane.
        std::string left;
    };
    Case const cases[] {
        {"0 in the launcher",
            [](Pane& pane) {
                pane.keys("Escape");
                ASSERT_TRUE(pane.waitFor(6, "PROGRAM LAUNCHER"));
                pane.type("0");
            },
            "0", ""},
        {"Q in the launcher setup",
            [](Pane& pane) {
                pane.keys("Escape");
                ASSERT_TRUE(pane.waitFor(6, "PROGRAM LAUNCHER"));
                pane.type("S");
                ASSERT_TRUE(pane.waitUntil([&] {
                    for (std::string const& line : pane.rows())
                        if (line.find("Q = QUIT") != std::string::npos)
                            return true;
                    return false;
                }));
                pane.type("Q");
            },
            "0", "PROGRAM LAUNCHER"},
        {"ESC twice", [](Pane& pane) { pane.keys("Escape Escape"); }, "0", ""},
        {"Ctrl-C", [](Pane& pane) { pane.keys("C-c"); }, "130", "Today is"},
        {"SIGTERM", [](Pane& pane) { pane.signalProgram("TERM"); }, "143", "Today is"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // faketime would stand between the shell and the status of a signalled daywise.
        Pane pane {{.clock = Clock::Real}};
        ASSERT_TRUE(pane.waitFor(5, "Today is"));
        c.leave(pane);
        ASSERT_TRUE(pane.ended());
        EXPECT_EQ(pane.dir.read("status"), c.status + "\n");
        EXPECT_EQ(pane.dir.read("stty.after"), pane.dir.read("stty.before"));
        EXPECT_TRUE(pane.cursorShown());
        std::string all;
        for (std::string const& line : pane.rows())
            all += line;
        if (c.left.empty())
            EXPECT_EQ(withoutTrailingBlanks(all), "");
        else
            EXPECT_NE(all.find(c.left), std::string::npos);
    }
}

TEST_F(TerminalProgram, ATooSmallTerminalSaysSoAndDropsTheKeysTypedMeanwhile)
{
    std::string const appointment = "@12-22-20267\r\nDentist\r\n\r\n";
    Pane pane {{.appointments = appointment}};
    ASSERT_TRUE(pane.waitFor(5, "Today is December 22 , 2026"));
    pane.resize(80, 24);
    ASSERT_TRUE(pane.waitFor(1, "daywise needs a terminal of 80 x 43; this one is 80 x 24"));
    EXPECT_EQ(pane.row(2), "Ctrl-C or q ends it; daywise --window opens a window");
    // The keys that would erase the appointment, typed where the erase list
    // cannot be seen, and a key typed in the moment of the resize.
    pane.type("SE1");
    pane.keys("Enter");
    pane.type("N");
    pane.resize(80, 43);
    ASSERT_TRUE(pane.waitFor(2, "│UP\\DOWN"));
    EXPECT_TRUE(pane.waitFor(12, "Dentist"));
    EXPECT_TRUE(pane.waitFor(9, "December 22 , 2026"));
    EXPECT_EQ(pane.dir.read("DATEDATA.DAT"), appointment);

    // The shown-date line for December starts with a blank in column 50. A
    // larger terminal shows the picture in its middle: 10 columns and 3 rows in.
    EXPECT_EQ(pane.row(9).find("December 22 , 2026"), 50u) << pane.row(9);
    pane.resize(100, 50);
    EXPECT_TRUE(pane.waitFor(4, "          ┌───"));
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(12).find("December 22 , 2026") == 60; })) << pane.row(12);

    // q at the message ends the program and gives the terminal back.
    pane.resize(79, 43);
    ASSERT_TRUE(pane.waitFor(1, "this one is 79 x 43"));
    pane.type("q");
    ASSERT_TRUE(pane.ended());
    EXPECT_EQ(pane.dir.read("status"), "0\n");
    EXPECT_EQ(pane.dir.read("stty.after"), pane.dir.read("stty.before"));
}

// The largest resident size a running process has had, in kB, from /proc.
long peakMemory(pid_t process)
{
    std::ifstream status {"/proc/" + std::to_string(process) + "/status"};
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::atol(line.c_str() + 6);
    return -1;
}

TEST_F(TerminalProgram, WhatArrivesWhileTheTerminalIsTooSmallKeepsMemoryFlat)
{
    TempDir dir;
    int const master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    winsize const size {43, 79, 0, 0};
    std::string const slave = ::ptsname(master);
    pid_t const program = ::fork();
    if (program == 0) {
        ::setsid();
        int const terminal = ::open(slave.c_str(), O_RDWR);
        ::ioctl(terminal, TIOCSCTTY, 0);
        ::ioctl(terminal, TIOCSWINSZ, &size);
        for (int descriptor = 0; descriptor < 3; ++descriptor)
            ::dup2(terminal, descriptor);
        ::chdir(dir.path().c_str());
        ::setenv("TERM", "xterm", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        // A sanitizer build keeps freed memory in quarantine on purpose; without
        // it the peak is what daywise itself holds. Other builds ignore this.
        char const* const sanitizer = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0").c_str(), 1);
        ::execl(DAYWISE_BINARY, DAYWISE_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // What the program writes is read and forgotten, so it never blocks.
    std::thread drain {[master] {
        char bytes[4096];
        while (::read(master, bytes, sizeof bytes) > 0) { }
    }};
    auto const send = [master](std::string const& bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            ssize_t const written = ::write(master, bytes.data() + at, bytes.size() - at);
            if (written <= 0)
                return false;
            at += static_cast<std::size_t>(written);
        }
        return true;
    };
    // Letters, cursor keys and characters beyond ASCII, 200 MB of them.
    std::string block;
    while (block.size() < 1 << 20)
        block += "NnSE1\r\x1b[A\xc3\xbc";
    bool sent = true;
    for (int megabyte = 0; megabyte < 200 && sent; ++megabyte)
        sent = send(block);
    long const peak = peakMemory(program);
    send("q");
    int status = 0;
    ::waitpid(program, &status, 0);
    ::close(master);
    drain.join();
    EXPECT_TRUE(sent);
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 64 * 1024) << "kB";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(dir.read("DATEDATA.DAT"), "");
}

TEST_F(TerminalProgram, AStopAndAContinueInQuickSuccessionLeaveItRunning)
{
    // Day steps typed ahead over a large file keep the program busy, so both
    // signals are caught before either is answered.
    std::string appointments;
    for (int i = 0; i < 200000; ++i)
        appointments
            += "@" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 9) + "-2020:\r\nAppointment\r\n\r\n";
    Pane pane {{.clock = Clock::Real, .appointments = appointments}};
    ASSERT_TRUE(pane.waitFor(5, "Today is"));
    std::string const firstDay = pane.row(9);
    pane.type(std::string(100, 'N'));
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(9) != firstDay; }));
    pane.signalProgram("TSTP", "CONT");
    pane.type("T");
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(9) == firstDay; }));
    EXPECT_TRUE(pane.row(2).starts_with("│UP")) << pane.row(2);
}

TEST_F(TerminalProgram, ShowsTheCharactersOfCodePage437)
{
    Pane pane {{.appointments = "@12-22-2026:\r\nM\x81ller\r\n\xda\xc4\xbf\r\n\xb3 \xb3\r\n\xc0\xc4\xd9\r\n\r\n"}};
    ASSERT_TRUE(pane.waitFor(12, "Müller"));
    EXPECT_EQ(pane.row(12).find("Müller"), 42u) << pane.row(12);
    EXPECT_TRUE(pane.row(13).ends_with("  ┌─┐")) << pane.row(13);
    EXPECT_TRUE(pane.row(14).ends_with("  │ │")) << pane.row(14);
    EXPECT_TRUE(pane.row(15).ends_with("  └─┘")) << pane.row(15);
}

TEST_F(TerminalProgram, ShowsTheCursorWhereTheReplyIsTypedAndHidesItOtherwise)
{
    Pane pane;
    ASSERT_TRUE(pane.waitFor(5, "Today is December 22 , 2026"));
    EXPECT_FALSE(pane.cursorShown());
    pane.type("G");
    ASSERT_TRUE(pane.waitFor(2, "goto(0 = ESC)? "));
    auto const replyColumn = [&pane](std::string const& prompt) {
        std::string const row = pane.row(2);
        return columnOf(row, row.find(prompt) + prompt.size());
    };
    std::size_t const column = replyColumn("goto(0 = ESC)? ");
    EXPECT_TRUE(pane.waitUntil([&] { return pane.cursor() == "1 " + std::to_string(column) + " 1\n"; }))
        << pane.cursor();
    pane.type("3");
    EXPECT_TRUE(pane.waitUntil([&] { return pane.cursor() == "1 " + std::to_string(column + 1) + " 1\n"; }))
        << pane.cursor();
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(2, "Year? "));
    std::size_t const yearColumn = replyColumn("Year? ");
    EXPECT_TRUE(pane.waitUntil([&] { return pane.cursor() == "1 " + std::to_string(yearColumn) + " 1\n"; }))
        << pane.cursor();
    pane.type("1994");
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(9, "March"));
    EXPECT_FALSE(pane.cursorShown());

    // A reply up to the end of the row: the next character goes to column 1
    // of the next row, and so does the cursor.
    pane.type("G" + std::string(80 - column, '1'));
    EXPECT_TRUE(pane.waitUntil([&] { return pane.cursor() == "1 0 2\n"; })) << pane.cursor();
}

TEST_F(TerminalProgram, AnEndingSignalEndsTheProgramInTheMiddleOfItsWork)
{
    // Each day step reads the whole appointment file again; three hundred of
    // them typed ahead keep the program busy for seconds, with no key wait
    // in between.
    std::string appointments;
    for (int i = 0; i < 1000000; ++i)
        appointments
            += "@" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 9) + "-2020:\r\nAppointment\r\n\r\n";
    struct Case {
        char const* name;
        std::function<void(Pane&)> send;
        std::string status;
    };
    Case const cases[] {
        {"SIGTERM", [](Pane& pane) { pane.signalProgram("TERM"); }, "143"},
        {"Ctrl-C", [](Pane& pane) { pane.keys("C-c"); }, "130"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Pane pane {{.clock = Clock::Real, .appointments = appointments}};
        std::string const lastStep = shownDateText(
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::days {300});
        ASSERT_TRUE(pane.waitFor(5, "Today is"));
        std::string const firstDay = pane.row(9);
        pane.type(std::string(300, 'N'));
        ASSERT_TRUE(pane.waitUntil([&] { return pane.row(9) != firstDay; }));
        c.send(pane);
        ASSERT_TRUE(pane.ended());
        EXPECT_EQ(pane.dir.read("status"), c.status + "\n");
        EXPECT_EQ(pane.dir.read("stty.after"), pane.dir.read("stty.before"));
        EXPECT_TRUE(pane.cursorShown());
        // The day steps stopped short of the last one: the signal did not
        // wait for the next key wait.
        EXPECT_EQ(pane.row(9).find(lastStep), std::string::npos) << pane.row(9);
    }
}

TEST_F(TerminalProgram, WithoutColoursTheShownDayTodayAndHotLettersStandOut)
{
    Pane pane {{.environment = "TERM=vt100"}};
    ASSERT_TRUE(pane.waitFor(5, "Today is December 22 , 2026"));
    // Today shown is in today's attribute alone, the brightest that stands
    // out: reverse (7).
    EXPECT_NE(pane.rowWithAttributes(22).find("\x1b[7m22"), std::string::npos) << pane.rowWithAttributes(22);
    pane.type("P");
    ASSERT_TRUE(pane.waitFor(9, "December 21 , 2026"));
    // The white shown day is reverse, today's light green bold (1): they differ.
    std::string const week = pane.rowWithAttributes(22);
    EXPECT_NE(week.find("\x1b[7m21"), std::string::npos) << week;
    EXPECT_NE(week.find("\x1b[1m22"), std::string::npos) << week;
    EXPECT_EQ(week.find("\x1b[7m22"), std::string::npos) << week;
    EXPECT_NE(week.find("\x1b[0m"), std::string::npos) << week;
    // The magenta hot letters are underlined (4).
    std::string const menu = pane.rowWithAttributes(2);
    EXPECT_NE(menu.find("\x1b[4mU"), std::string::npos) << menu;
    EXPECT_NE(menu.find("\x1b[4mG"), std::string::npos) << menu;
    EXPECT_EQ(pane.rowWithAttributes(5).find("\x1b["), std::string::npos) << "ordinary text stays plain";
}

TEST_F(TerminalProgram, TypedCharactersBeyondAsciiAreStoredAsTheirCodePage437Bytes)
{
    Pane pane;
    ASSERT_TRUE(pane.waitFor(5, "Today is December 22 , 2026"));
    pane.type("SND");
    ASSERT_TRUE(pane.waitFor(2, "TYPE LINE 1 THEN ENTER"));
    // The euro sign, the o with double acute and the emoji are not in the
    // set: each is stored and shown as "?".
    pane.type("Grüße Müller ½ año€ ő 😀 x");
    EXPECT_TRUE(pane.waitFor(2, "Grüße Müller ½ año? ? ? x")) << "the line as typed";
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(2, "TYPE LINE 2 THEN ENTER"));
    // The cut at 35 counts characters, not the bytes they take in UTF-8.
    pane.type("äöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöü");
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(2, "TYPE LINE 3 THEN ENTER"));
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitFor(12, "Grüße Müller ½ año? ? ? x"));
    std::string cut;
    while (cut.size() < 35)
        cut += "\x84\x94\x81";
    cut.resize(35);
    EXPECT_EQ(pane.dir.read("DATEDATA.DAT"),
        "@12-22-20267\r\nGr\x81\xE1"
        "e M\x81ller \xAB"
        " a\xA4o? ? ? x\r\n"
            + cut + "\r\n\r\n");
}
