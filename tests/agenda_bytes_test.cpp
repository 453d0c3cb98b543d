#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

// Appointments of every kind code (and one of no kind) stored in the first
// week of 2027, their lines holding every byte but the line ends, runs of
// empty lines and lines of blanks.
std::string everyKindAndByte()
{
    std::string file;
    std::string const kinds = "0123456789:;";
    int byte = 0;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        for (int copy = 0; copy < 2; ++copy) {
            file += "@01-0" + std::to_string(4 + copy) + "-2027";
            file += kinds[kind];
            file += "\r\n";
            for (int line = 0; line < 3; ++line) {
                for (int i = 0; i < 12; ++i, byte = (byte + 1) % 256)
                    file += byte == '\n' || byte == '\r' ? '.' : static_cast<char>(byte);
                file += "\r\n";
            }
            file += copy == 0 ? "\r\n\r\n   \r\n\r\n" : "\r\n";
        }
    }
    return file;
}

std::string fixture(std::string const& name)
{
    std::ifstream in {std::string {DAYWISE_SOURCE_DIR} + "/tests/fixtures/agenda/" + name, std::ios::binary};
    return {std::istreambuf_iterator<char> {in}, {}};
}

}

// The printout of a fixed file is kept byte for byte as the program printed
// it when the fixtures were made, in each form of output.
TEST(AgendaBytes, ThePrintoutOfEveryKindAndByteStaysAsItWas)
{
    testing_support::TempDir dir;
    dir.write("DATEDATA.DAT", everyKindAndByte());
    struct Case {
        std::string locale;
        std::string option;
        std::string fixture;
    };
    Case const cases[] {
        {"C.UTF-8", "", "utf8.txt"},
        {"C", "", "c.txt"},
        {"C.UTF-8", "--raw", "raw.txt"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::vector<std::string> arguments {"-C", dir.path().string(), "--agenda", "--date", "01-01-2027", "--days",
            "14"};
        if (!c.option.empty())
            arguments.push_back(c.option);
        testing_support::Finished const printout
            = testing_support::runProgram(testing_support::daywiseOn("2027-01-06", arguments), dir.path(), {},
                {"LC_ALL=" + c.locale, "LC_CTYPE=", "LANG="});
        EXPECT_EQ(printout.status, 0);
        EXPECT_EQ(printout.errors, "");
        EXPECT_EQ(printout.output, fixture(c.fixture));
    }
}
