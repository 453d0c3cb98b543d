// Writes the manual page from its template: the lines @SYNOPSIS@ and @OPTIONS@
// become the lists made from the program's table of options, and @VERSION@ the
// version. Usage: daywise_manual_page TEMPLATE OUTPUT VERSION
#include <cstdio>
#include <fstream>
#include <string>

#include "command_line/option_texts.h"

namespace {

std::string filled(std::string line, std::string const& version)
{
    if (line == "@SYNOPSIS@")
        return daywise::manualSynopsis();
    if (line == "@OPTIONS@")
        return daywise::manualOptions();
    for (std::size_t at = line.find("@VERSION@"); at != std::string::npos; at = line.find("@VERSION@", at))
        line.replace(at, 9, version);
    return line + "\n";
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: daywise_manual_page TEMPLATE OUTPUT VERSION\n", stderr);
        return 2;
    }
    std::ifstream source {argv[1]};
    std::ofstream page {argv[2], std::ios::binary | std::ios::trunc};
    std::string line;
    while (std::getline(source, line))
        page << filled(line, argv[3]);
    page.close();
    if (!source.eof() || !page) {
        std::fprintf(stderr, "daywise_manual_page: cannot make %s from %s\n", argv[2], argv[1]);
        return 1;
    }
    return 0;
}
