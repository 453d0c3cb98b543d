// Record lines as any bytes, read item by item in an order the input picks:
// the reader always comes to an end. Then records written from the texts it
// read come back unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "console/number_text.h"
#include "console/records.h"

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Texts that the record form can hold: no quote and no line end.
bool writable(std::string const& text)
{
    return text.find_first_of("\"\r\n") == std::string::npos;
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    FuzzedDataProvider data {bytes, size};
    std::vector<bool> const order = [&] {
        std::vector<bool> kinds;
        for (int i = data.ConsumeIntegralInRange(0, 64); i > 0; --i)
            kinds.push_back(data.ConsumeBool());
        return kinds;
    }();
    std::string const content = data.ConsumeRemainingBytesAsString();

    console::RecordReader reader {content};
    std::vector<console::RecordItem> items;
    // Every read takes at least one byte, so the content runs out after as
    // many reads as it has bytes.
    for (std::size_t reads = 0; !reader.atEnd(); ++reads) {
        check(reads <= content.size());
        bool const wantsText = order.empty() || order[reads % order.size()];
        if (wantsText) {
            auto text = reader.readText();
            check(text.has_value());
            if (writable(*text))
                items.emplace_back(std::move(*text));
        } else if (auto number = reader.readNumber()) {
            // Numbers print with seven significant digits, so only whole
            // ones of up to seven digits are written back exactly.
            if (console::isWhole(*number) && std::fabs(*number) <= 9999999.0f)
                items.emplace_back(*number);
        }
    }

    std::string const written = console::recordForm(items);
    console::RecordReader again {written};
    for (auto const& item : items) {
        if (auto const* text = std::get_if<std::string>(&item))
            check(again.readText() == *text);
        else
            check(again.readNumber() == std::get<float>(item));
    }
    check(again.atEnd());
    return 0;
}
