/*
 * Puts a FIFO where a data file should be and checks that operations on it fail instead of waiting
 * for its other end.
 */
#include "platform/posix_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "console/fatal_error.h"
#include "support/temp_dir.h"

namespace {

using testing_support::namesIn;

}

TEST(PosixFiles, EveryOperationRefusesAFifoAtOnce)
{
    testing_support::TempDir dir;
    // Nothing ever opens the other end, so an open that blocks would hang the test.
    ASSERT_EQ(::mkfifo((dir / "DATEDATA.DAT").c_str(), 0600), 0);
    platform::PosixFiles files {dir.path()};
    std::function<void()> const operations[] {
        [&] { files.ensureFile("DATEDATA.DAT"); },
        [&] { files.readLines("DATEDATA.DAT"); },
        [&] { files.readLinesIfPresent("DATEDATA.DAT"); },
        [&] { files.appendLines("DATEDATA.DAT", "@1\r\n"); },
        [&] { files.appendAfterReading("DATEDATA.DAT", [](console::LineSource&) { return "@1\r\n"; }); },
        [&] {
            files.changeLocked("DATEDATA.DAT",
                [](console::LineSource&) { return console::SmallFileChange {"@1\r\n"}; });
        },
        [&] {
            files.rewriteKeepingIf(
                "DATEDATA.DAT", [](std::string_view) { return true; }, [] { return true; });
        },
    };
    for (std::size_t i = 0; i < std::size(operations); ++i) {
        // A reading open of the FIFO succeeds and is refused by its file type, while a writing one
        // fails with ENXIO; both must end in the same message.
        try {
            operations[i]();
            ADD_FAILURE() << "operation " << i << " went on";
        } catch (console::FatalError const& error) {
            EXPECT_EQ(error.message, "Path/File access error") << "operation " << i;
        }
    }
    // A refused change leaves no temporary file behind.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"DATEDATA.DAT"});
}
