#pragma once
#include <cstdio>
#include <string>

namespace testing_support {

// The text as one word of a shell command line, in single quotes.
inline std::string quoted(std::string const& text)
{
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// What a shell command line prints on standard output.
inline std::string output(std::string const& command)
{
    std::string text;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

}
