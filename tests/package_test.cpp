#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

// The Debian package, made by cpack from this build tree (or the one that
// DAYWISE_PACKAGE names, as tools/package makes it), unpacked with dpkg-deb
// into a temporary root and run from there.
namespace {

using testing_support::runProgram;
using testing_support::TempDir;

std::filesystem::path madePackage(TempDir const& work)
{
    if (char const* given = std::getenv("DAYWISE_PACKAGE"))
        return given;
    auto const made = runProgram({DAYWISE_CPACK, "-G", "DEB", "--config", DAYWISE_BUILD_DIR "/CPackConfig.cmake", "-B",
                                     (work / "package").string()},
        work.path());
    EXPECT_EQ(made.status, 0) << made.output << made.errors;
    for (auto const& entry : std::filesystem::directory_iterator {work / "package"})
        if (entry.path().extension() == ".deb")
            return entry.path();
    return {};
}

// The root the package unpacks into.
std::filesystem::path unpacked(std::filesystem::path const& package, TempDir const& work)
{
    std::filesystem::path const root = work / "root";
    auto const unpacking = runProgram({"dpkg-deb", "-x", package.string(), root.string()}, work.path());
    EXPECT_EQ(unpacking.status, 0) << unpacking.errors;
    return root;
}

// The arguments of the desktop entry's Exec line after the program's name.
std::vector<std::string> desktopArguments(std::filesystem::path const& entry)
{
    std::ifstream file {entry};
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("Exec="))
            continue;
        std::istringstream words {line.substr(5)};
        std::vector<std::string> arguments;
        for (std::string word; words >> word;)
            arguments.push_back(word);
        arguments.erase(arguments.begin());
        return arguments;
    }
    return {};
}

// Starts the program as the desktop entry does, on SDL's offscreen driver,
// with dir as XDG_DATA_HOME, and ends it once the start has written
// COLORS.DAT in dir/daywise; what it wrote on standard error.
std::string desktopStartErrors(std::filesystem::path const& program, std::vector<std::string> const& arguments,
    TempDir const& dir)
{
    std::filesystem::path const colours = dir / "daywise/COLORS.DAT";
    pid_t const child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        ::unsetenv("DAYWISE_DIR");
        int const none = ::open("/dev/null", O_RDWR);
        int const errors = ::open((dir / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(errors, 2);
        std::vector<char*> argv {const_cast<char*>(program.c_str())};
        for (std::string const& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (::chdir("/") == 0)
            ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    for (int tries = 0; tries < 500 && !std::filesystem::exists(colours) && ::waitpid(child, &status, WNOHANG) == 0;
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds {10});
    ::kill(child, SIGTERM);
    ::waitpid(child, &status, 0);
    return dir.read("errors");
}

TEST(Package, UnpackedProgramRunsAndFindsItsWindowModule)
{
    if (!std::filesystem::exists("/usr/bin/dpkg-deb"))
        GTEST_SKIP() << "dpkg-deb is not installed";
    TempDir work;
    std::filesystem::path const package = madePackage(work);
    ASSERT_FALSE(package.empty()) << "no package was made";
    std::filesystem::path const root = unpacked(package, work);

    for (char const* file : {"usr/bin/daywise", "usr/lib/daywise/daywise-window.so", "usr/lib/daywise/daywise-ical.so",
             "usr/lib/daywise/daywise-hold", "usr/share/man/man1/daywise.1.gz",
             "usr/share/applications/daywise.desktop", "usr/share/doc/daywise/copyright",
             "usr/share/doc/daywise/changelog.gz", "usr/share/icons/hicolor/scalable/apps/daywise.svg",
             "usr/lib/systemd/user/daywise-sync.service", "usr/lib/systemd/user/daywise-sync.timer"})
        EXPECT_TRUE(std::filesystem::is_regular_file(root / file)) << file;
    std::filesystem::path const program = root / "usr/bin/daywise";
    EXPECT_TRUE(std::filesystem::exists(program.parent_path() / "../lib/daywise/daywise-window.so"))
        << "the window module is not where the program looks for it";

    TempDir data;
    auto const version = runProgram({program.string(), "--version"}, data.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "daywise " DAYWISE_VERSION "\n");
    auto const session = runProgram({program.string(), "--headless"}, data.path(), "N");
    EXPECT_EQ(session.status, 0) << session.errors;
    EXPECT_NE(session.output.find("Today is"), std::string::npos) << session.output;
    EXPECT_TRUE(data.exists("COLORS.DAT"));

    // The desktop entry opens the window on the data directory, made on first use.
    std::vector<std::string> const arguments = desktopArguments(root / "usr/share/applications/daywise.desktop");
    EXPECT_EQ(arguments, (std::vector<std::string> {"--window", "--data-home"}));
    TempDir dataHome;
    std::string const errors = desktopStartErrors(program, arguments, dataHome);
    EXPECT_EQ(errors.find("window module"), std::string::npos) << errors;
    EXPECT_TRUE(dataHome.exists("daywise/COLORS.DAT")) << "the window did not open: " << errors;

    auto const imported = runProgram({program.string(), "--import", "-"}, data.path(),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:1\r\nSUMMARY:Call home\r\n"
        "END:VTODO\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(imported.status, 0) << imported.errors;
    EXPECT_NE(data.read("DATEDATA.DAT").find("Call home"), std::string::npos);
}

// The package depends on what the program links dynamically (the C library,
// and the C++ runtime only in a sanitizer build); SDL2, libical and what else
// the modules link are only recommended.
TEST(Package, DependsOnWhatTheProgramLinksAndRecommendsTheWindowsLibraries)
{
    if (!std::filesystem::exists("/usr/bin/dpkg-deb"))
        GTEST_SKIP() << "dpkg-deb is not installed";
    TempDir work;
    std::filesystem::path const package = madePackage(work);
    ASSERT_FALSE(package.empty());
    std::string const depends = runProgram({"dpkg-deb", "-f", package.string(), "Depends"}, work.path()).output;
    std::string const recommends = runProgram({"dpkg-deb", "-f", package.string(), "Recommends"}, work.path()).output;
    EXPECT_NE(depends.find("libc6 (>= "), std::string::npos) << depends;
    EXPECT_EQ(depends.find("libsdl2"), std::string::npos) << depends;
    EXPECT_NE(recommends.find("libsdl2-2.0-0 (>= "), std::string::npos) << recommends;
    EXPECT_NE(recommends.find("libical3 (>= "), std::string::npos) << recommends;
    EXPECT_EQ(depends.find("libical"), std::string::npos) << depends;

    std::filesystem::path const program = unpacked(package, work) / "usr/bin/daywise";
    std::string const linked = runProgram({"readelf", "-d", program.string()}, work.path()).output;
    ASSERT_NE(linked.find("[libc.so.6]"), std::string::npos) << linked;
    bool const runtimeLinkedIn = linked.find("[libstdc++.so.6]") == std::string::npos;
    EXPECT_EQ(depends.find("libstdc++6") == std::string::npos, runtimeLinkedIn) << depends << linked;
}

// lintian finds nothing at its default level: the binaries are stripped,
// the manual page is compressed, the copyright file and the changelog are in
// place, the maintainer is a real one, and the static libraries the program
// links on purpose are overridden with the reason.
TEST(Package, IsCleanToLintian)
{
    TempDir work;
    std::filesystem::path const package = madePackage(work);
    ASSERT_FALSE(package.empty());
    auto const checked = runProgram({"lintian", "--fail-on", "error,warning", package.string()}, work.path());
    EXPECT_EQ(checked.status, 0) << checked.output << checked.errors;
    EXPECT_EQ(checked.output, "");
    std::string const maintainer = runProgram({"dpkg-deb", "-f", package.string(), "Maintainer"}, work.path()).output;
    EXPECT_EQ(maintainer.find("localhost"), std::string::npos) << maintainer;
}

}
