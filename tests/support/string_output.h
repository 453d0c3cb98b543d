#pragma once
#include <string>

#include "console/text_output.h"

namespace testing_support {

// A printout's text kept in memory.
struct StringOutput final : console::TextOutput {
    std::string text;

    void write(std::string_view piece) override { text += piece; }
    bool flush() override { return true; }
};

}
