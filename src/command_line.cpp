/*
 * Turns the program's arguments into a CommandLine, or into the message that says why they cannot
 * be used. The arguments are read from left to right, each value is checked and stored as it is
 * met, and the first error ends the reading. Whether an option suits the mode is settled only
 * after the last argument, from the names gathered in modeOptions, so "--raw --agenda" is as good
 * as "--agenda --raw". The help text is a separate literal that has to be kept in step with the
 * parser by hand.
 */
#include "command_line.h"

#include <charconv>

namespace daywise {

namespace {

// from_chars takes no leading blank or plus sign, and reports an empty text or a number too large
// for int as an error. Comparing end refuses a tail: "2x" stops after the 2, so nothing is
// returned. A minus sign is read, so the callers check the range.
std::optional<int> wholeNumber(std::string const& text)
{
    int value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Checks the shape, not the calendar. The length has to be tested first, because the indexing
// after it relies on ten characters.
bool isDateText(std::string const& text)
{
    if (text.size() != 10 || text[2] != '-' || text[5] != '-')
        return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Which modes an option belongs to, so that a stray one is refused.
bool fitsMode(std::string const& option, Mode mode)
{
    if (option == "--dump" || option == "--pixels" || option == "--png")
        return mode == Mode::Headless;
    if (option == "--scale")
        return mode == Mode::Window;
    if (option == "--date" || option == "--days" || option == "--raw")
        return mode == Mode::Agenda;
    return true;
}

}

std::string usageText()
{
    // The limits of --days given here repeat those in parseCommandLine; change both together.
    return "Usage: daywise [OPTION]...\n"
           "A keyboard-driven desk calendar, appointment keeper and program launcher.\n"
           "It keeps DATEDATA.DAT, COLORS.DAT and LAUNCH.DAT in the current directory.\n"
           "Without options it runs in the terminal, or in a window when there is no\n"
           "terminal but a display.\n"
           "\n"
           "  -C DIR            work in DIR instead of the current directory\n"
           "  --window          show the 640 x 350 picture in a window\n"
           "      --scale N       N window pixels to a picture pixel across\n"
           "  --headless        no display: keys are read from standard input, one byte\n"
           "                    a key (0 and a scan code for an extended key); when the\n"
           "                    input is used up the run ends and the screen is written\n"
           "      --dump FILE     the text rows, attributes, palette and cursor\n"
           "      --pixels FILE   the 640 x 350 attributes as a binary PGM\n"
           "      --png FILE      the picture in its display colours\n"
           "                    (with none of these, the text rows go to standard output)\n"
           "  --agenda          print the appointments of today and exit\n"
           "      --date MM-DD-YYYY  of this date instead of today\n"
           "      --days N        of N days from it (1 to 366)\n"
           "      --raw           the text as the file's bytes, not the locale's characters\n"
           "  --ics             write every appointment as iCalendar to standard output\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n";
}

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments)
{
    CommandLine line;
    std::vector<std::string> modeOptions;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string const& option = arguments[i];
        // Moves i on to the argument it returns, so that the loop does not read a value as an
        // option. The next argument is taken whatever it looks like: "--dump --png" names a file
        // "--png".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 == arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        // Answers at once: the arguments after it are not read, and the check of modeOptions at
        // the end is not reached.
        if (option == "--help" || option == "--version") {
            line.mode = option == "--help" ? Mode::Help : Mode::Version;
            return {line};
        }
        if (option == "--headless" || option == "--window" || option == "--agenda" || option == "--ics") {
            Mode const mode = option == "--headless" ? Mode::Headless
                : option == "--window"               ? Mode::Window
                : option == "--agenda"               ? Mode::Agenda
                                                     : Mode::Calendar;
            // Interactive means here that no mode was named yet. The same mode named twice passes;
            // a different one is refused.
            if (line.mode != Mode::Interactive && line.mode != mode)
                return {std::nullopt, "only one of --headless, --window, --agenda and --ics can be given"};
            line.mode = mode;
            continue;
        }
        if (option == "--raw") {
            line.raw = true;
            modeOptions.push_back(option);
            continue;
        }
        // A name added here needs a branch of its own below, since the last else takes whatever is
        // left as --days.
        bool const known = option == "-C" || option == "--dump" || option == "--pixels" || option == "--png"
            || option == "--scale" || option == "--date" || option == "--days";
        if (!known)
            return {std::nullopt, "unrecognized option '" + option + "'"};
        std::optional<std::string> const argument = value();
        if (!argument)
            return {std::nullopt, "option '" + option + "' requires an argument"};
        modeOptions.push_back(option);
        if (option == "-C") {
            line.directory = *argument;
        } else if (option == "--dump") {
            line.dumpFile = *argument;
        } else if (option == "--pixels") {
            line.pixelsFile = *argument;
        } else if (option == "--png") {
            line.pngFile = *argument;
        } else if (option == "--scale") {
            std::optional<int> const scale = wholeNumber(*argument);
            if (!scale || *scale < 1 || *scale > 16)
                return {std::nullopt, "--scale takes a whole number from 1 to 16"};
            line.scale = *scale;
        } else if (option == "--date") {
            if (!isDateText(*argument))
                return {std::nullopt, "--date takes a date in the form MM-DD-YYYY"};
            line.agendaDate = *argument;
        } else {
            std::optional<int> const days = wholeNumber(*argument);
            if (!days || *days < 1 || *days > 366)
                return {std::nullopt, "--days takes a whole number from 1 to 366"};
            line.agendaDays = *days;
        }
    }
    // -C is in modeOptions too, but fitsMode lets it through in every mode.
    for (std::string const& option : modeOptions)
        if (!fitsMode(option, line.mode))
            return {std::nullopt, "option '" + option + "' does not go with this mode"};
    return {line};
}

}
