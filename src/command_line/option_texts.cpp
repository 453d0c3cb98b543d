/*
 * Builds the texts that describe the command line from the one option table: the --help page, the
 * mode options as a message names them, and the roff for the manual page. Help entries pass
 * through label and indentOf into appendEntry, which wraps them against a shared description
 * column. Manual text passes through roffName and roffValue for escaping and lower case. Nothing
 * is kept between calls, and each text follows the order of the table; the keys of the main screen
 * come from a separate list here.
 */
#include "command_line/option_texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "command_line/option_table.h"

namespace daywise {

namespace {

// The keys of the main screen, in either case for a letter.
struct KeyHelp {
    std::string_view keys;
    std::string_view does;
};

KeyHelp const keys[] = {
    {"N, blank / P, B", "next / previous day"},
    {"Left / Right", "one day back / forward"},
    {"Up / Down", "one week back / forward"},
    {"U / D", "a month up / down"},
    {"Page Up / Page Down", "a month up / down"},
    {"5 / 6", "a year back / forward"},
    {"T, Home", "today"},
    {"G", "go to a month and year"},
    {"S", "setup"},
    {"H", "help"},
    {"R", "how to get daywise"},
    {"ESC", "the launcher"},
};

// The --help text keeps within 79 columns.
constexpr std::size_t pageWidth = 79;
constexpr std::size_t modeIndent = 2;
constexpr std::size_t withinIndent = 6;

// Tests selects before reading it, so an option that selects no mode is never dereferenced. The
// pointers lead to the table's own entries, not to copies.
std::vector<Option const*> exclusiveModeOptions()
{
    std::vector<Option const*> found;
    for (Option const& option : optionTable())
        if (option.selects && !answersAtOnce(*option.selects))
            found.push_back(&option);
    return found;
}

std::string label(Option const& option)
{
    return std::string {option.name} + (option.value.empty() ? "" : " " + std::string {option.value});
}

std::size_t indentOf(Option const& option)
{
    return option.within ? withinIndent : modeIndent;
}

// Descriptions of options and keys start in one column, two spaces after the
// longest label.
std::size_t descriptionColumn()
{
    // Each label counts with its indent, so a 12-character option within a mode (6 + 12 = 18)
    // outweighs a 15-character mode option (2 + 15 = 17). "Page Up / Page Down", 19 characters at
    // indent 2, keeps the column at 23 or further right.
    std::size_t widest = 0;
    for (Option const& option : optionTable())
        widest = std::max(widest, indentOf(option) + label(option).size());
    for (KeyHelp const& key : keys)
        widest = std::max(widest, modeIndent + key.keys.size());
    return widest + 2;
}

// One entry of the help: the label, then the description wrapped at the page
// width, its further lines in the description column.
void appendEntry(std::string& text, std::size_t indent, std::string_view label, std::string_view description)
{
    std::size_t const column = descriptionColumn();
    std::string line = std::string(indent, ' ') + std::string {label};
    // This pads and never cuts, because both callers pass labels that descriptionColumn has
    // measured with the same indent.
    line.resize(column, ' ');
    std::size_t start = 0;
    while (start < description.size()) {
        // At the last word find gives npos; min turns that into the end of the text, and start
        // then moves past it and ends the loop.
        std::size_t const end = std::min(description.find(' ', start), description.size());
        std::string_view const word = description.substr(start, end - start);
        // With the column at 30, a line of 74 characters still takes a word of 4 (74 + 1 + 4 =
        // 79), while a word of 5 goes to the next line. The first word of a line is placed
        // whatever its length, so an overlong word sticks out instead of leaving an empty line
        // before it.
        if (line.size() > column && line.size() + 1 + word.size() > pageWidth) {
            text += line + "\n";
            line.assign(column, ' ');
        }
        line += (line.size() > column ? " " : "") + std::string {word};
        start = end + 1;
    }
    text += line + "\n";
}

// In roff a hyphen of an option is written \-.
std::string roffName(std::string_view name)
{
    std::string escaped;
    for (char const letter : name)
        escaped += letter == '-' ? std::string {"\\-"} : std::string {letter};
    return escaped;
}

// The manual writes the value an option takes in lower case and italics.
std::string roffValue(std::string_view value)
{
    // Escaping first does no harm: the lower-casing changes only A to Z and leaves the added
    // backslashes alone.
    std::string lower = roffName(value);
    std::ranges::transform(lower, lower.begin(),
        [](char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; });
    return lower;
}

std::string synopsisOptional(Option const& option)
{
    if (option.value.empty())
        return ".RB [ " + roffName(option.name) + " ]\n";
    return ".RB [ " + roffName(option.name) + "\n.IR " + roffValue(option.value) + " ]\n";
}

// Null gives the line for a run without a mode option. Options tied to no mode come first on every
// line, then the mode and the options within it.
std::string synopsisLine(Option const* mode)
{
    std::string line = ".B daywise\n";
    for (Option const& option : optionTable())
        if (!option.selects && !option.within)
            line += synopsisOptional(option);
    if (!mode)
        return line;
    line += ".B " + roffName(mode->name) + "\n";
    if (!mode->value.empty())
        line += ".I " + roffValue(mode->value) + "\n";
    // Two empty optionals compare equal, so mode has to be an option that selects a mode;
    // otherwise every option outside a mode would be listed again.
    for (Option const& option : optionTable())
        if (option.within == mode->selects)
            line += synopsisOptional(option);
    return line;
}

}

std::string usageText()
{
    std::string text = "Usage: daywise [OPTION]...\n"
                       "A keyboard-driven desk calendar, appointment keeper and program launcher.\n"
                       "It keeps DATEDATA.DAT, COLORS.DAT and LAUNCH.DAT in the current directory.\n"
                       "Without options it runs in the terminal, or in a window when there is no\n"
                       "terminal but a display. A value may also follow its option after \"=\"\n"
                       "(--days=3); every FILE and DIR is taken from the directory daywise was\n"
                       "started in.\n"
                       "\n";
    for (Option const& option : optionTable())
        appendEntry(text, indentOf(option), label(option), option.help);
    text += "\nKeys on the main screen (letters in either case):\n";
    for (KeyHelp const& key : keys)
        appendEntry(text, modeIndent, key.keys, key.does);
    return text
        + "\nAt a typed answer ESC takes back the line; in a new appointment's text, ESC\n"
          "on an empty line leaves without storing anything. In a terminal smaller than\n"
          "80 x 43 no key is acted on: q or Ctrl-C ends daywise, and daywise --window\n"
          "opens a window instead.\n";
}

std::string modeOptionList()
{
    std::vector<Option const*> const modes = exclusiveModeOptions();
    std::string list;
    // The test for the first name comes before the one for the last, so a single name gets no
    // "and". Three names get "", ", " and " and " in front.
    for (std::size_t i = 0; i < modes.size(); ++i)
        list += (i == 0 ? "" : i + 1 == modes.size() ? " and " : ", ") + std::string {modes[i]->name};
    return list;
}

std::string manualSynopsis()
{
    std::string text = synopsisLine(nullptr);
    for (Option const* mode : exclusiveModeOptions())
        text += ".br\n" + synopsisLine(mode);
    text += ".br\n.B daywise\n.BR";
    // The first name needs just a blank after .BR. Later ones get a quoted " | ", which keeps its
    // blanks and takes the roman turn between two bold names.
    std::string_view separator = " ";
    for (Option const& option : optionTable()) {
        if (option.selects && answersAtOnce(*option.selects)) {
            text += std::string {separator} + roffName(option.name);
            separator = " \" | \" ";
        }
    }
    return text + "\n";
}

std::string manualOptions()
{
    std::string text;
    for (Option const& option : optionTable()) {
        text += ".TP\n";
        // .BI joins its arguments without a space, so the blank before the value is put inside the
        // quotes.
        if (option.value.empty())
            text += ".B " + roffName(option.name) + "\n";
        else
            text += ".BI " + roffName(option.name) + " \" " + roffValue(option.value) + "\"\n";
        if (option.within)
            text += "With\n.BR " + roffName(modeOption(*option.within).name) + " :\n";
        text += std::string {option.manual} + "\n";
    }
    std::vector<Option const*> const modes = exclusiveModeOptions();
    text += ".PP\nOnly one of\n";
    // With seven modes, the first five get a comma, the sixth is followed by "and", and the
    // seventh ends the list. Adding 2 to i, rather than taking it from the size, keeps the
    // unsigned arithmetic from wrapping when there are fewer than two modes.
    for (std::size_t i = 0; i < modes.size(); ++i)
        text += i + 2 < modes.size() ? ".BR " + roffName(modes[i]->name) + " ,\n"
            : i + 2 == modes.size()  ? ".B " + roffName(modes[i]->name) + "\nand\n"
                                     : ".B " + roffName(modes[i]->name) + "\n";
    return text
        + "may be given, and an option that belongs to one of them is refused with\nanother.\n"
          "A value may also follow its option after\n.BR = ,\nas in\n.BR \\-\\-days=3 .\n"
          "Every\n.I file\nand\n.I dir\nis taken from the directory\n.B daywise\nwas started in, also with\n"
          ".BR \\-C .\n";
}

}
