/*
 * Reads on through a LineSource past lines of blanks and tabs until one holds text or none is
 * left.
 */
#include "console/filled_lines.h"

namespace console {

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::optional<std::string_view> nextFilledLine(LineSource& lines)
{
    std::optional<std::string_view> line;
    do
        line = lines.nextLine();
    while (line && isBlankLine(*line));
    return line;
}

}
