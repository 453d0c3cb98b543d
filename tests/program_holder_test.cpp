#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/shell_command.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

// After the rest: Xlib's macros (None, Status) clash with their names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using testing_support::output;
using testing_support::quoted;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Built beside the program, where the program finds it.
fs::path const holder = fs::path {DAYWISE_BINARY}.parent_path() / "daywise-hold";

// A program file with the shell's metacharacters in its name, as a file
// someone else left may have.
fs::path writeProgram(fs::path const& directory, std::string const& content)
{
    fs::path const program = directory / "prog;touch PWNED";
    std::ofstream {program} << content;
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

// The holder in a tmux pane of a server of its own, as a terminal emulator
// runs it.
class HolderPane {
public:
    HolderPane(fs::path const& directory, fs::path const& program) : server_ {"daywise-hold-" + std::to_string(::getpid())}
    {
        tmux("-f /dev/null new-session -d -x 80 -y 24 -s hold -c " + quoted(directory.string()) + " "
            + quoted(quoted(holder.string()) + " " + quoted(program.string()) + "; echo status $? > status"));
    }
    ~HolderPane() { tmux("kill-server"); }
    HolderPane(HolderPane const&) = delete;
    HolderPane& operator=(HolderPane const&) = delete;

    std::string text() const { return tmux("capture-pane -p -t hold"); }
    void key(char const* name) const { tmux("send-keys -t hold " + std::string {name}); }
    // True once the pane shows the text, within two seconds.
    bool shows(std::string const& wanted) const
    {
        for (int tries = 0; tries < 200; ++tries) {
            if (text().find(wanted) != std::string::npos)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

private:
    std::string tmux(std::string const& arguments) const
    {
        return output("tmux -L " + server_ + " " + arguments + " 2>/dev/null");
    }

    std::string server_;
};

class ProgramHolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null") != 0)
            GTEST_SKIP() << "tmux is missing";
    }

    // The status line the pane's shell writes once the holder has ended.
    std::string statusWithin(std::chrono::milliseconds time) const
    {
        for (auto const deadline = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms))
            if (dir.exists("status"))
                return dir.read("status");
        return {};
    }

    testing_support::TempDir dir;
};

TEST_F(ProgramHolder, AProgramThatCannotStartIsNamedWithItsReasonAndNoShellRunsIt)
{
    // A CR after the interpreter's name: the exec fails, and a terminal
    // emulator handed the name as one text would run it through a shell.
    fs::path const program = writeProgram(dir.path(), "#!/bin/sh\r\necho hi\r\n");
    HolderPane const pane {dir.path(), program};
    ASSERT_TRUE(pane.shows("Press any key to close this window.")) << pane.text();
    EXPECT_NE(pane.text().find("daywise: " + program.string() + ": File not found"), std::string::npos)
        << pane.text();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(statusWithin(0ms), "") << "the window stays open until a key";
    pane.key("x");
    EXPECT_EQ(statusWithin(2s), "status 127\n");
    EXPECT_FALSE(dir.exists("PWNED"));
}

TEST_F(ProgramHolder, AProgramsOutputStaysUntilAKeyAndCtrlCEndsTheProgramNotTheWait)
{
    fs::path const program = writeProgram(dir.path(), "#!/bin/sh\necho Done here\nsleep 30\n");
    HolderPane const pane {dir.path(), program};
    ASSERT_TRUE(pane.shows("Done here")) << pane.text();
    pane.key("C-c");
    ASSERT_TRUE(pane.shows("Press any key to close this window.")) << pane.text();
    EXPECT_NE(pane.text().find("Done here"), std::string::npos);
    EXPECT_EQ(statusWithin(200ms), "");
    pane.key("Enter");
    EXPECT_EQ(statusWithin(2s), "status 130\n");
}

// The top-level window of the display that is mapped, the program's own.
std::optional<Window> shownWindow(Display* display)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> shown;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes {};
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                shown = children[i];
        }
        XFree(children);
    }
    return shown;
}

void press(Display* display, Window window, KeySym symbol)
{
    for (int const type : {KeyPress, KeyRelease}) {
        XKeyEvent event {};
        event.type = type;
        event.display = display;
        event.window = window;
        event.root = DefaultRootWindow(display);
        event.same_screen = True;
        event.keycode = XKeysymToKeycode(display, symbol);
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
            reinterpret_cast<XEvent*>(&event));
    }
    XFlush(display);
}

// The name a process runs as ("xterm"), empty when it is gone.
std::string commandOf(pid_t process)
{
    std::ifstream comm {"/proc/" + std::to_string(process) + "/comm"};
    std::string name;
    std::getline(comm, name);
    return name;
}

// True when a child of the process runs as the name, within five seconds.
bool hasChildNamed(pid_t parent, std::string const& name)
{
    for (int tries = 0; tries < 500; ++tries) {
        for (auto const& entry : fs::directory_iterator {"/proc"}) {
            std::ifstream stat {entry.path() / "stat"};
            std::string pid, comm, state;
            pid_t parentOf = 0;
            if (stat >> pid >> comm >> state >> parentOf && parentOf == parent && comm == "(" + name + ")")
                return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// The built daywise with --window on a display, in a directory, with no
// terminal; killed, with what it became, when the object goes.
struct StartedProgram {
    StartedProgram(std::string const& display, fs::path const& directory) : pid {::fork()}
    {
        if (pid != 0)
            return;
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("PATH", "/usr/bin:/bin", 1);
        ::unsetenv("XDG_RUNTIME_DIR");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        int const none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(none, 2);
        if (::chdir(directory.c_str()) == 0)
            ::execl(DAYWISE_BINARY, DAYWISE_BINARY, "--window", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ~StartedProgram()
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    StartedProgram(StartedProgram const&) = delete;
    StartedProgram& operator=(StartedProgram const&) = delete;

    pid_t pid;
};

// From the window, with no terminal of its own, a text program runs in xterm
// through the holder: the file's name never reaches a shell.
TEST(LauncherFromTheWindow, AProgramRunsInXtermThroughTheHolderWithNoShell)
{
    if (std::system("command -v xterm >/dev/null") != 0)
        GTEST_SKIP() << "xterm is missing";
    testing_support::VirtualDisplay const screen;
    testing_support::TempDir const dir;
    writeProgram(dir.path(), "#!/bin/sh\r\necho hi\r\n");
    dir.write("LAUNCH.DAT", "1\r\n\"Tool\",\"C\",\".\",\"prog;touch PWNED\"\r\n");
    StartedProgram const program {screen.name(), dir.path()};
    pid_t const child = program.pid;
    Display* const display = XOpenDisplay(screen.name().c_str());
    ASSERT_TRUE(display);
    // The start writes COLORS.DAT; the window takes keys once it is shown.
    std::optional<Window> window;
    for (int tries = 0; tries < 1000 && !(dir.exists("COLORS.DAT") && (window = shownWindow(display))); ++tries)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(window);
    std::this_thread::sleep_for(500ms);
    press(display, *window, XK_Escape);
    std::this_thread::sleep_for(500ms);
    press(display, *window, XK_1);
    for (int tries = 0; tries < 1000 && commandOf(child) != "xterm"; ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(commandOf(child), "xterm");
    EXPECT_TRUE(hasChildNamed(child, "daywise-hold")) << "the holder keeps the window open";
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(dir.exists("PWNED"));
    XCloseDisplay(display);
}

}
