#pragma once
#include <string>
#include <vector>

namespace testing_support {

// The lines of a text, without their LF; a last line without one counts too.
inline std::vector<std::string> linesOf(std::string const& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

}
