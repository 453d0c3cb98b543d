// Typed replies as any bytes: what the parsers accept keeps the promises of
// the reply forms, and an accepted number prints and reads back unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/number_text.h"
#include "console/reply.h"

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void checkText(std::string_view line)
{
    auto const text = console::parseTextReply(line);
    if (!text)
        return;
    std::size_t const start = line.find_first_not_of(" \t");
    bool const quoted = start != std::string_view::npos && line[start] == '"';
    check(text->find('"') == std::string::npos || !quoted);
    if (!quoted) {
        check(text->find(',') == std::string::npos);
        check(text->empty() || (text->front() != ' ' && text->front() != '\t' && text->back() != ' '));
    }
}

void checkNumber(std::string_view line)
{
    auto const number = console::parseNumberReply(line);
    if (!number)
        return;
    check(std::isfinite(*number));
    // Whole numbers of up to seven digits print in full and must survive the
    // file form; longer ones print rounded to seven significant digits.
    if (console::isWhole(*number) && std::fabs(*number) <= 9999999.0f)
        check(console::parseNumber(console::writtenNumber(*number)) == *number);
    console::numberText(*number);
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    std::string_view const line {reinterpret_cast<char const*>(bytes), size};
    checkText(line);
    checkNumber(line);
    return 0;
}
