#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A copy of tools/run in a checkout of its own, with the installing and the
// building stood in for: cmake, found on PATH, makes a "daywise" that prints
// the directory it runs in. So the script's own choices are what is tested.
struct FakeCheckout {
    FakeCheckout()
    {
        fs::create_directories(top / "tools");
        fs::copy_file(fs::path {DAYWISE_SOURCE_DIR} / "tools/run", top / "tools/run");
        write(top / "tools/install-dependencies", "#!/bin/sh\nexit 0\n");
        fs::create_directories(root / "bin");
        write(root / "bin/cmake",
            "#!/bin/sh\n"
            "[ \"$1\" = --build ] || exit 0\n"
            "mkdir -p build/release/src\n"
            "printf '#!/bin/sh\\npwd\\n' > build/release/src/daywise\n"
            "chmod +x build/release/src/daywise\n");
    }

    static void write(fs::path const& file, std::string const& text)
    {
        std::ofstream {file} << text;
        fs::permissions(file, fs::perms::owner_all);
    }

    testing_support::Finished run(fs::path const& from) const
    {
        return testing_support::runProgram({(top / "tools/run").string()}, from, {},
            {"PATH=" + (root / "bin").string() + ":/usr/bin:/bin", "XDG_DATA_HOME=" + (root / "data").string()});
    }

    TempDir dir;
    fs::path const root = dir.path();
    fs::path const top = root / "checkout";
};

TEST(ToolsRun, StartsInTheCallersDirectoryAndNeverInTheSourceTree)
{
    FakeCheckout checkout;
    fs::path const elsewhere = checkout.root / "elsewhere";
    fs::create_directories(elsewhere);
    testing_support::Finished const outside = checkout.run(elsewhere);
    EXPECT_EQ(outside.status, 0) << outside.errors;
    EXPECT_EQ(outside.output, fs::canonical(elsewhere).string() + "\n");
    EXPECT_EQ(outside.errors, "");

    for (fs::path const& inside : {checkout.top, checkout.top / "tools"}) {
        testing_support::Finished const fromTree = checkout.run(inside);
        EXPECT_EQ(fromTree.status, 0) << fromTree.errors;
        fs::path const data = fs::canonical(checkout.root / "data" / "daywise");
        EXPECT_EQ(fromTree.output, data.string() + "\n") << inside;
        EXPECT_EQ(fromTree.errors,
            "daywise: running in " + (checkout.root / "data" / "daywise").string() + ", not in the source tree\n")
            << inside;
    }
}

}
