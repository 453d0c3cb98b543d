// Any bytes, fed to the iCalendar component splitter whole and in pieces of
// a size the input picks: both give the same components and refusals, and
// each component is what a plain reading of the whole text gives from the
// line it names: its unfolded lines, BEGIN first and the matching END last,
// within the bounds, nested no deeper than allowed.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "icalendar/ics_components.h"

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

struct Split {
    std::vector<std::pair<std::uint64_t, std::vector<std::string>>> taken;
    std::vector<std::pair<std::uint64_t, std::string>> refused;
    bool operator==(Split const&) const = default;
};

Split splitOf(std::string const& text, std::size_t piece)
{
    Split split;
    icalendar::ComponentSplitter splitter {
        [&](std::vector<std::string>& lines, std::uint64_t line) { split.taken.emplace_back(line, lines); },
        [&](std::uint64_t line, std::string const& reason) { split.refused.emplace_back(line, reason); }};
    for (std::size_t at = 0; at < text.size(); at += piece)
        splitter.feed(std::string_view {text}.substr(at, piece));
    splitter.finish();
    return split;
}

// The content lines of the whole text by the physical line each starts on:
// lines end at LF, a CR before it goes, and a line that starts with a blank
// or a tab continues the one before without that character.
std::map<std::uint64_t, std::string> unfoldedLines(std::string const& text)
{
    std::map<std::uint64_t, std::string> lines;
    std::uint64_t number = 0;
    std::uint64_t current = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        ++number;
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && current != 0)
            lines[current] += line.substr(1);
        else if (line.empty())
            current = 0;
        else
            lines[current = number] = line;
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

bool named(std::string const& line, std::string const& name)
{
    if (line.size() <= name.size() || line[name.size()] != ':')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((line[i] & ~0x20) != name[i])
            return false;
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    FuzzedDataProvider data {bytes, size};
    std::size_t const piece = data.ConsumeIntegralInRange<std::size_t>(1, 300);
    std::string const text = data.ConsumeRemainingBytesAsString();
    Split const whole = splitOf(text, text.size() + 1);
    check(splitOf(text, piece) == whole);
    std::map<std::uint64_t, std::string> const lines = unfoldedLines(text);
    for (auto const& [first, component] : whole.taken) {
        check(component.size() >= 2 && named(component.front(), "BEGIN") && named(component.back(), "END"));
        auto at = lines.find(first);
        int depth = 0;
        std::size_t bytesHeld = 0;
        for (std::string const& line : component) {
            check(at != lines.end() && at->second == line);
            check(line.size() <= icalendar::longestContentLine && line.find('\0') == std::string::npos);
            depth += named(line, "BEGIN") ? 1 : named(line, "END") ? -1 : 0;
            check(depth <= icalendar::deepestNesting && (depth > 0 || &line == &component.back()));
            bytesHeld += line.size();
            ++at;
        }
        check(depth == 0 && bytesHeld <= icalendar::largestComponent);
    }
    return 0;
}
