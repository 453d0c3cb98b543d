/*
 * Runs a copied shell script against a throwaway source tree and checks the exit status and both
 * output streams. Each test builds its own tree, then starts the script from a chosen directory
 * with a controlled environment. The fake program echoes its directory and arguments, so standard
 * output reveals how the script launched it, while standard error carries the script's own
 * messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A copy of tools/run in a checkout of its own, with the installing and the
// building stood in for: cmake, found on PATH, prints a build's progress
// lines and makes a "daywise" that prints the directory it runs in and its
// arguments; with BUILD_FAILS set the build fails instead. So the script's
// own choices are what is tested.
struct FakeCheckout {
    FakeCheckout()
    {
        fs::create_directories(top / "tools");
        fs::copy_file(fs::path {DAYWISE_SOURCE_DIR} / "tools/run", top / "tools/run");
        write(top / "tools/install-dependencies", "#!/bin/sh\nexit 0\n");
        fs::create_directories(root / "bin");
        // A first argument of -S means configure, where $4 is the build directory; other calls
        // count as the build, with $2 as that directory. The inner script passes through several
        // layers of escaping: \\\\n here is \\n in the fake cmake and \n in the finished daywise.
        write(root / "bin/cmake",
            "#!/bin/sh\n"
            "[ \"$1\" = -S ] && { mkdir -p \"$4\"; exit 0; }\n"
            "echo \"[ 50%] Building CXX object\"\n"
            "[ -n \"$BUILD_FAILS\" ] && { echo 'main.cpp:1: error: bad'; exit 2; }\n"
            "mkdir -p \"$2/src\"\n"
            "printf '#!/bin/sh\\npwd\\nprintf \"%%s\\\\n\" \"$@\"\\n' > \"$2/src/daywise\"\n"
            "chmod +x \"$2/src/daywise\"\n");
    }

    static void write(fs::path const& file, std::string const& text)
    {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the script can be executed.
        std::ofstream {file} << text;
        fs::permissions(file, fs::perms::owner_all);
    }

    // The default sets BUILD_FAILS to an empty string, which the fake's -n test treats as unset.
    testing_support::Finished run(fs::path const& from, std::string const& extra = "BUILD_FAILS=") const
    {
        // The fake's directory comes first so that it hides an installed cmake; the system
        // directories still supply sh, mkdir and chmod.
        return testing_support::runProgram({(top / "tools/run").string(), "--window"}, from, {},
            {"PATH=" + (root / "bin").string() + ":/usr/bin:/bin", extra});
    }

    TempDir dir;
    // Members initialise in declaration order, so dir, root and top must stay in this sequence.
    fs::path const root = dir.path();
    fs::path const top = root / "checkout";
};

TEST(ToolsRun, SaysWhatItBuildsAndStartsInTheCallersDirectoryNeverInTheSourceTree)
{
    FakeCheckout checkout;
    fs::path const elsewhere = checkout.root / "elsewhere";
    fs::create_directories(elsewhere);
    testing_support::Finished const first = checkout.run(elsewhere);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.output, fs::canonical(elsewhere).string() + "\n--window\n");
    EXPECT_EQ(first.errors,
        "daywise: building the program in " + (checkout.top / "build/run").string()
            + "; a first build takes up to a minute\n");
    // Relies on the build left in this checkout by the first run.
    EXPECT_EQ(checkout.run(elsewhere).errors, "") << "a built program is only brought up to date, silently";

    for (fs::path const& inside : {checkout.top, checkout.top / "tools"}) {
        testing_support::Finished const fromTree = checkout.run(inside);
        EXPECT_EQ(fromTree.status, 0) << fromTree.errors;
        EXPECT_EQ(fromTree.output, fs::canonical(inside).string() + "\n--data-home\n--window\n") << inside;
        EXPECT_EQ(fromTree.errors,
            "daywise: running with --data-home (in DAYWISE_DIR, else in ${XDG_DATA_HOME:-~/.local/share}/daywise), "
            "not in the source tree\n")
            << inside;
    }
}

TEST(ToolsRun, AFailedBuildShowsTheCompilersOutput)
{
    FakeCheckout checkout;
    testing_support::Finished const failed = checkout.run(checkout.root, "BUILD_FAILS=1");
    // The script reports 1 even though the fake cmake exits with 2.
    EXPECT_EQ(failed.status, 1);
    // The fake prints its error on standard output, so an empty result shows the script redirected
    // it and started no program.
    EXPECT_EQ(failed.output, "");
    EXPECT_NE(failed.errors.find("main.cpp:1: error: bad\n"), std::string::npos) << failed.errors;
    EXPECT_NE(failed.errors.find("daywise: the build failed"), std::string::npos) << failed.errors;
}

}
