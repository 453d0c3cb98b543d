#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string helpText()
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output {::popen(DAYWISE_BINARY " --help", "r"), ::pclose};
    std::string text;
    char buffer[4096];
    while (std::size_t const got = std::fread(buffer, 1, sizeof buffer, output.get()))
        text.append(buffer, got);
    return text;
}

// In roff a hyphen of an option is written \-.
std::string roffName(std::string const& option)
{
    return std::regex_replace(option, std::regex {"-"}, "\\-");
}

TEST(ManualPage, DescribesEveryOptionOfTheHelpAndTheDataFiles)
{
    std::ifstream file {DAYWISE_SOURCE_DIR "/docs/daywise.1"};
    std::stringstream page;
    page << file.rdbuf();
    std::string const manual = page.str();
    ASSERT_FALSE(manual.empty());

    std::string const help = helpText();
    std::set<std::string> options;
    std::regex const option {"(^|\\n) +(-C|--[a-z]+)"};
    for (auto match = std::sregex_iterator {help.begin(), help.end(), option}; match != std::sregex_iterator {}; ++match)
        options.insert((*match)[2]);
    EXPECT_GE(options.size(), 10u) << help;
    for (std::string const& name : options) {
        bool const listed = manual.find("\n.TP\n.B " + roffName(name) + "\n") != std::string::npos
            || manual.find("\n.TP\n.BI " + roffName(name) + " ") != std::string::npos;
        EXPECT_TRUE(listed) << name << " has no entry under OPTIONS";
    }
    for (char const* dataFile : {"DATEDATA.DAT", "COLORS.DAT", "LAUNCH.DAT"})
        EXPECT_NE(manual.find("\n.TP\n.B " + std::string {dataFile} + "\n"), std::string::npos) << dataFile;
}

}
