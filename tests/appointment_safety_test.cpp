#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "console/fatal_error.h"
#include "support/program_run.h"
#include "support/weekly_events.h"

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::TempDir;

namespace {

// Whether the started program is traced, so that it stops at each signal
// before the signal acts.
enum class Traced { No, Yes };

// Starts the built program in the directory with the arguments and the input
// as its standard input; its output goes nowhere. Under a file size limit the
// kernel sends it SIGXFSZ, which it handles nowhere, at its first write past
// that size into any file; the write before it stops at that size.
pid_t startProgram(fs::path const& directory, std::vector<std::string> const& arguments, std::string const& input,
    rlim_t fileSizeLimit = RLIM_INFINITY, Traced traced = Traced::No)
{
    static int started = 0;
    std::string const inputFile = (directory / ("input." + std::to_string(++started))).string();
    int const written = ::open(inputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_EQ(::write(written, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(written);
    std::vector<char*> argv {const_cast<char*>(DAYWISE_BINARY)};
    for (std::string const& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t const child = ::fork();
    if (child == 0) {
        int const in = ::open(inputFile.c_str(), O_RDONLY);
        int const nowhere = ::open("/dev/null", O_WRONLY);
        rlimit const noCore {0, 0};
        rlimit const fileSize {fileSizeLimit, fileSizeLimit};
        if (in < 0 || nowhere < 0 || ::chdir(directory.c_str()) < 0 || ::setrlimit(RLIMIT_CORE, &noCore) < 0
            || ::setrlimit(RLIMIT_FSIZE, &fileSize) < 0
            || (traced == Traced::Yes && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) < 0))
            ::_exit(127);
        ::unlink(inputFile.c_str());
        ::dup2(in, STDIN_FILENO);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        ::execv(DAYWISE_BINARY, argv.data());
        ::_exit(127);
    }
    return child;
}

pid_t startHeadless(fs::path const& directory, std::string const& keys)
{
    return startProgram(directory, {"--headless"}, keys);
}

int waitForExit(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Lines before the first appointment: kept by every erase, so each erase
// copies all of them and takes long enough to be caught in the middle.
std::string strayLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "kept line " + std::to_string(i) + " \x80\xfe\r\n";
    return lines;
}

bool isReplacement(fs::path const& file)
{
    return file.filename().string().starts_with(".DATEDATA.DAT.");
}

// What tells whether the file was written: its identity, size and time.
std::string fileState(fs::path const& file)
{
    struct stat status { };
    if (::stat(file.c_str(), &status) < 0)
        return "missing";
    return std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " "
        + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}

// True once the program has ended; it stays there to be waited for.
bool hasEnded(pid_t child)
{
    siginfo_t ended {};
    return ::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) < 0 || ended.si_pid != 0;
}

// Waits until the write-back begins: a replacement file appears beside the
// file, or the file itself changes. Gives up when the program has ended.
void waitForWriteBack(fs::path const& directory, pid_t child)
{
    fs::path const file = directory / "DATEDATA.DAT";
    std::string const unchanged = fileState(file);
    for (;;) {
        if (fileState(file) != unchanged || hasEnded(child))
            return;
        for (auto const& entry : fs::directory_iterator {directory})
            if (isReplacement(entry.path()))
                return;
    }
}

void removeLeftoverReplacements(fs::path const& directory)
{
    for (auto const& entry : fs::directory_iterator {directory})
        if (isReplacement(entry.path()))
            fs::remove(entry.path());
}

// A tmpfs of a few pages mounted over a directory for the test's lifetime.
struct SmallDisk {
    explicit SmallDisk(fs::path where) : path {std::move(where)}
    {
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(path.c_str(), MNT_DETACH);
    }
    fs::path path;
    bool mounted = false;
};

// Writes to the file until the disk takes no more.
void fillDisk(fs::path const& file)
{
    int const descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    std::string const block(512, 'f');
    while (::write(descriptor, block.data(), block.size()) > 0) { }
    while (::write(descriptor, block.data(), 1) > 0) { }
    ::close(descriptor);
}

std::string screenText(ProgramRun const& program)
{
    std::string all;
    for (int row = 1; row <= 43; ++row)
        all += program.row(row);
    return all;
}

}

TEST(AppointmentSafety, AKilledEraseLeavesTheOldFileOrTheNewOne)
{
    TempDir const dir;
    std::string const stray = strayLines(200000);
    std::string const kept1 = "@xx-yy-zzzz3\r\nfirst \xc3\xa9\r\n\r\n";
    std::string const removed = "@12-05-19947\r\nremoved\r\n\r\n";
    std::string const kept3 = "@07-04-1994:\r\nlast\r\n\r\n";
    std::string const before = stray + kept1 + removed + kept3;
    std::string const after = stray + kept1 + kept3;
    std::string const keys = "SE2\r0\r";

    dir.write("DATEDATA.DAT", before);
    auto const started = std::chrono::steady_clock::now();
    ASSERT_EQ(waitForExit(startHeadless(dir.path(), keys)), 0);
    auto const wholeRun = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(dir.read("DATEDATA.DAT"), after) << "an erase that runs to its end";

    // Half the kills come at any moment of the run, half at moments of the
    // write-back itself, which is short next to the whole run.
    std::mt19937 random {20261222};
    std::uniform_int_distribution<long> anyMoment {0,
        std::chrono::duration_cast<std::chrono::microseconds>(wholeRun).count() * 6 / 5};
    // From a microsecond to 16 ms, as many below 100 us as above 2 ms.
    std::uniform_real_distribution<double> writeBackExponent {0, 14};
    int oldSeen = 0;
    int newSeen = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        dir.write("DATEDATA.DAT", before);
        bool const duringWriteBack = attempt % 2 == 1;
        long const killAfter = duringWriteBack ? std::lround(std::exp2(writeBackExponent(random))) : anyMoment(random);
        pid_t const child = startHeadless(dir.path(), keys);
        if (duringWriteBack)
            waitForWriteBack(dir.path(), child);
        std::this_thread::sleep_for(std::chrono::microseconds {killAfter});
        ::kill(child, SIGKILL);
        waitForExit(child);
        std::string const left = dir.read("DATEDATA.DAT");
        ASSERT_TRUE(left == before || left == after)
            << "killed " << killAfter << " us after " << (duringWriteBack ? "the write-back began" : "the start")
            << ": " << left.size() << " bytes, neither old nor new";
        (left == before ? oldSeen : newSeen) += 1;
        removeLeftoverReplacements(dir.path());
    }
    std::cout << "kills leaving the old file: " << oldSeen << ", the new one: " << newSeen << "\n";
}

namespace {

// Lets a traced program run until the signal stops it, then kills it there
// with SIGKILL; gives how it ended.
int killAtSignal(pid_t child, int signal)
{
    for (;;) {
        int status = 0;
        if (::waitpid(child, &status, 0) < 0 && errno != EINTR)
            return 0;
        if (!WIFSTOPPED(status))
            return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        int const stopped = WSTOPSIG(status);
        if (stopped == signal)
            ::kill(child, SIGKILL);
        // The stop at the start of the program is no signal of its own.
        int const passed = stopped == SIGTRAP || stopped == signal ? 0 : stopped;
        ::ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(passed)));
    }
}

bool holdsReplacement(fs::path const& directory)
{
    for (auto const& entry : fs::directory_iterator {directory})
        if (isReplacement(entry.path()))
            return true;
    return false;
}

}

TEST(AppointmentSafety, AnAppendEndedByASignalLeavesTheOldFileOrTheWholeNewOne)
{
    TempDir const dir;
    dir.write("big.ics", testing_support::weeklyEvents(1000));
    std::string const before = "@12-05-19947\r\nkept\r\n\r\n";
    struct Append {
        char const* name;
        std::vector<std::string> arguments;
        std::string input;
    };
    Append const appends[] {
        {"an import", {"--import", "big.ics"}, ""},
        {"a new appointment", {"--headless"}, "SNDnew\r\r"},
    };
    for (Append const& append : appends) {
        dir.write("DATEDATA.DAT", before);
        ASSERT_EQ(waitForExit(startProgram(dir.path(), append.arguments, append.input)), 0) << append.name;
        std::string const after = dir.read("DATEDATA.DAT");
        ASSERT_GT(after.size(), before.size()) << append.name;

        // Ended by the kernel at the first bytes written past the old size.
        dir.write("DATEDATA.DAT", before);
        rlim_t const firstBytes = before.size() + 8;
        EXPECT_EQ(waitForExit(startProgram(dir.path(), append.arguments, append.input, firstBytes)), -SIGXFSZ)
            << append.name;
        EXPECT_EQ(dir.read("DATEDATA.DAT"), before) << append.name;

        // Stopped there with those bytes written, and killed with SIGKILL.
        dir.write("DATEDATA.DAT", before);
        pid_t const child = startProgram(dir.path(), append.arguments, append.input, firstBytes, Traced::Yes);
        int const killed = killAtSignal(child, SIGXFSZ);
        if (killed == 127)
            GTEST_SKIP() << "a child cannot be traced here";
        EXPECT_EQ(killed, -SIGKILL) << append.name;
        EXPECT_EQ(dir.read("DATEDATA.DAT"), before) << append.name;

        // What the kills left behind is taken away, and the next append is whole.
        dir.write("DATEDATA.DAT", before);
        ASSERT_EQ(waitForExit(startProgram(dir.path(), append.arguments, append.input)), 0) << append.name;
        EXPECT_EQ(dir.read("DATEDATA.DAT"), after) << append.name;
        EXPECT_FALSE(holdsReplacement(dir.path())) << append.name;
    }
}

TEST(AppointmentSafety, TwoProgramsAddingAndErasingAtOnceLoseNothing)
{
    TempDir const dir;
    std::string const stray = strayLines(50000);
    std::string oldAppointments;
    for (int i = 1; i <= 10; ++i)
        oldAppointments += "@12-05-19947\r\nold " + std::to_string(i) + "\r\n\r\n";
    dir.write("DATEDATA.DAT", stray + oldAppointments);

    std::string adding;
    std::string added;
    for (int i = 1; i <= 20; ++i) {
        adding += "SND"
                  "new "
            + std::to_string(i) + "\r\r";
        added += "\r\nnew " + std::to_string(i) + "\r\n\r\n";
    }
    std::string erasing = "SE";
    for (int i = 1; i <= 10; ++i)
        erasing += "1\r";
    erasing += "0\r";

    pid_t const adder = startHeadless(dir.path(), adding);
    pid_t const eraser = startHeadless(dir.path(), erasing);
    EXPECT_EQ(waitForExit(adder), 0);
    EXPECT_EQ(waitForExit(eraser), 0);

    std::string const file = dir.read("DATEDATA.DAT");
    ASSERT_TRUE(file.starts_with(stray));
    std::string appointments = file.substr(stray.size());
    // The storing dates differ with the clock; compare what follows each header.
    std::string texts;
    for (std::size_t at = 0; at < appointments.size();) {
        std::size_t const lineEnd = appointments.find("\r\n", at);
        std::string const line = appointments.substr(at, lineEnd - at);
        texts += line.starts_with("@") ? "" : line + "\r\n";
        if (line.starts_with("@"))
            texts += "\r\n";
        at = lineEnd + 2;
    }
    EXPECT_EQ(texts, added) << "every new appointment, in order, and no old one";
}

TEST(AppointmentSafety, AFullDiskLeavesTheFileAsItWasAndEndsWithDiskFull)
{
    ProgramRun program {"12-05-1994"};
    SmallDisk const disk {program.dir.path()};
    if (!disk.mounted)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // The file ends a little short of a page, so the first bytes of the new
    // appointment still fit and the rest does not.
    std::string const before = strayLines(1) + std::string(4000, 'x') + "\r\n";
    program.dir.write("DATEDATA.DAT", before);
    testing_support::ScriptedKeys keys {
        "SND" + std::string(35, 'a') + "\r" + std::string(35, 'b') + "\r" + std::string(35, 'c') + "\r\r"};
    bool filled = false;
    keys.onWait = [&](console::Screen const&) {
        if (!std::exchange(filled, true))
            fillDisk(program.dir / "filler");
    };
    EXPECT_EQ(program.run(keys).status, 1);
    std::string const after = program.dir.read("DATEDATA.DAT");
    EXPECT_TRUE(after == before) << "the file holds " << after.size() << " bytes, not the " << before.size()
                                 << " it held";
    EXPECT_NE(screenText(program).find("Disk full"), std::string::npos);
    EXPECT_NE(screenText(program).find("Hit any key to return to system"), std::string::npos);
}

TEST(AppointmentSafety, AFailedAppendEndsWithItsMessage)
{
    // The data files of a directory whose appends fail as on a full disk.
    class FullDisk final : public console::Files {
    public:
        explicit FullDisk(console::Files& files) : files_ {files} { }
        void ensureFile(std::string const& name) override { files_.ensureFile(name); }
        std::unique_ptr<console::LineSource> readLines(std::string const& name) override
        {
            return files_.readLines(name);
        }
        std::unique_ptr<console::LineSource> readLinesIfPresent(std::string const& name) override
        {
            return files_.readLinesIfPresent(name);
        }
        void appendLines(std::string const&, std::string_view) override
        {
            throw console::FatalError {console::failure::diskFull};
        }
        bool rewriteKeepingIf(std::string const& name, std::function<bool(std::string_view line)> const& keep,
            std::function<bool()> const& confirm) override
        {
            return files_.rewriteKeepingIf(name, keep, confirm);
        }
        bool rewriteLines(std::string const& name,
            std::function<std::optional<console::LinesRewrite>(console::LineSource&)> const& change) override
        {
            return files_.rewriteLines(name, change);
        }
        std::string changeLocked(std::string const& name,
            std::function<std::optional<console::SmallFileChange>(console::LineSource&)> const& change) override
        {
            return files_.changeLocked(name, change);
        }
        void appendAfterReading(std::string const&, std::function<std::string(console::LineSource&)> const&) override
        {
            throw console::FatalError {console::failure::diskFull};
        }

    private:
        console::Files& files_;
    };
    ProgramRun program {"12-05-1994"};
    program.dir.write("DATEDATA.DAT", "@12-05-19947\r\nkept\r\n\r\n");
    FullDisk files {program.files};
    testing_support::ScriptedKeys keys {"SNDnew\r\r"};
    session::Session session {{program.screen, keys, program.clock, files, program.programs}};
    EXPECT_EQ(session::run(session).status, 1);
    EXPECT_EQ(program.dir.read("DATEDATA.DAT"), "@12-05-19947\r\nkept\r\n\r\n");
    EXPECT_NE(screenText(program).find("Disk full"), std::string::npos);
}
