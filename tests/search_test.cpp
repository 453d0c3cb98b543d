/*
 * Runs the built program with --search against a DATEDATA.DAT in a fresh temporary directory and
 * checks its exit status, output and errors. The helper fixes the date and locale, so the expected
 * dates and letters hold on whatever day and machine the tests run. The status tells three
 * outcomes apart: 0 for a match, 1 for none and 2 for a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

using testing_support::TempDir;

namespace {

// daywise --search TEXT in dir on 22 December 2026, a Tuesday, in a UTF-8 locale.
testing_support::Finished search(TempDir const& dir, std::string const& text)
{
    // LC_ALL outranks LC_CTYPE and LANG, so the locale of whoever runs the tests has no say in how
    // the search text and the output are encoded.
    return testing_support::runProgram(testing_support::daywiseOn("2026-12-22", {"--search", text}), dir.path(), {},
        {"LC_ALL=C.UTF-8", "LC_CTYPE=", "LANG="});
}

// One appointment of each kind whose text ends in "ller", and one that does not.
std::string const appointments = "stray line ller before any appointment\r\n"
                                 "@12-01-20261\r\nDentist Dr M\x81LLER\r\n\r\n"
                                 "@12-01-20262\r\nGym\r\n\r\n"
                                 "@12-01-20267\r\nStand-up with Keller\r\n\r\n"
                                 "@12-01-20268\r\nHike\r\nwith the Teller family\r\n\r\n"
                                 "@12-01-20269\r\nCall Heller\r\n\r\n"
                                 "@02-29-2000:\r\nLeap day at the Zoller's\r\n\r\n"
                                 "@12-01-2026:\r\nSale at Fuller\r\n\r\n\r\nsecond note\r\n\r\n"
                                 "@02-30-2026:\r\nWeller's day\r\n\r\n"
                                 "@12-01-2026X\r\nKind of no day at Miller\r\n\r\n";

TEST(Search, PrintsEachAppointmentThatHoldsTheTextWithItsKindAndNextDate)
{
    TempDir dir;
    dir.write("DATEDATA.DAT", appointments);
    auto const found = search(dir, "LLER");
    EXPECT_EQ(found.status, 0) << found.errors;
    // Blocks come in file order with one blank line between them; the blank line inside the Fuller
    // note stays, those at its end go. A single day already past moves on to a year that has it:
    // 12-01 becomes December 1, 2027, and 02-29 waits for 2028. February 30 never comes, yet its
    // text is still found.
    EXPECT_EQ(found.output,
        "Every Monday, next Monday, December 28, 2026\nDentist Dr MüLLER\n\n"
        "Every Weekday, next Tuesday, December 22, 2026\nStand-up with Keller\n\n"
        "Each Weekend day, next Saturday, December 26, 2026\nHike\nwith the Teller family\n\n"
        "Each day until done, next Tuesday, December 22, 2026\nCall Heller\n\n"
        "Single day, next Tuesday, February 29, 2028\nLeap day at the Zoller's\n\n"
        "Single day, next Wednesday, December 1, 2027\nSale at Fuller\n\nsecond note\n\n"
        "Single day, on no date\nWeller's day\n\n"
        "Unknown kind, on no date\nKind of no day at Miller\n");
    EXPECT_EQ(found.errors, "");

    struct Case {
        std::string text;
        int status;
        std::string output;
    };
    // These run on the same file as above, so each expected output is one of its appointments or
    // nothing.
    Case const cases[] = {
        // Code page 437's letters match in either case, as the file holds them.
        {"müller", 0, "Every Monday, next Monday, December 28, 2026\nDentist Dr MüLLER\n"},
        {"MÜLLER", 0, "Every Monday, next Monday, December 28, 2026\nDentist Dr MüLLER\n"},
        {"gym", 0, "Every Tuesday, next Tuesday, December 22, 2026\nGym\n"},
        // Text is matched within a line, never across two.
        {"Hike with", 1, ""},
        {"stray", 1, ""},
        // A character the file's set lacks is in no appointment, and "?" is no wildcard.
        {"M€LLER", 1, ""},
        {"?", 1, ""},
    };
    for (Case const& test : cases) {
        auto const run = search(dir, test.text);
        EXPECT_EQ(run.status, test.status) << test.text << run.errors;
        EXPECT_EQ(run.output, test.output) << test.text;
    }
}

TEST(Search, WithoutAFileNothingMatchesAndAnUnreadableOneIsAnError)
{
    TempDir dir;
    auto const none = search(dir, "x");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.output, "");
    EXPECT_FALSE(dir.exists("DATEDATA.DAT")) << "a search writes nothing";

    // A directory under the file's name cannot be read as a file even by root, whom permission
    // bits would not stop.
    std::filesystem::create_directory(dir / "DATEDATA.DAT");
    auto const unreadable = search(dir, "x");
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.errors.find("daywise: cannot read "), std::string::npos) << unreadable.errors;
}

}
