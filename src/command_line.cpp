#include "command_line.h"

namespace daywise {

namespace {

bool takesFile(std::string const& option)
{
    return option == "--dump" || option == "--pixels" || option == "--png";
}

}

std::string usageText()
{
    return "Usage: daywise [OPTION]...\n"
           "A keyboard-driven desk calendar, appointment keeper and program launcher.\n"
           "It keeps DATEDATA.DAT, COLORS.DAT and LAUNCH.DAT in the current directory.\n"
           "\n"
           "  --headless        no display: keys are read from standard input, one byte\n"
           "                    a key (0 and a scan code for an extended key); when the\n"
           "                    input is used up the run ends and the screen is written\n"
           "      --dump FILE     the text rows, attributes, palette and cursor\n"
           "      --pixels FILE   the 640 x 350 attributes as a binary PGM\n"
           "      --png FILE      the picture in its display colours\n"
           "                    (with none of these, the text rows go to standard output)\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "Without options daywise runs in the terminal.\n";
}

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string const& option = arguments[i];
        if (option == "--help") {
            line.mode = Mode::Help;
            return {line};
        }
        if (option == "--version") {
            line.mode = Mode::Version;
            return {line};
        }
        if (option == "--headless") {
            line.mode = Mode::Headless;
        } else if (takesFile(option)) {
            if (i + 1 == arguments.size())
                return {std::nullopt, "option '" + option + "' requires a file name"};
            std::string const& file = arguments[++i];
            (option == "--dump" ? line.dumpFile : option == "--pixels" ? line.pixelsFile : line.pngFile) = file;
        } else {
            return {std::nullopt, "unrecognized option '" + option + "'"};
        }
    }
    if ((line.dumpFile || line.pixelsFile || line.pngFile) && line.mode != Mode::Headless)
        return {std::nullopt, "--dump, --pixels and --png need --headless"};
    return {line};
}

}
