/*
 * Parses the arguments by looking each one up in the option table, whose rows say whether an
 * option selects a mode, takes a value, belongs to one mode and how it is stored. For each
 * argument the order is: look up, refuse a repeat, set the mode, fetch the value, resolve a path,
 * store. The rows met are kept in given, which serves the check for repeats and, once the mode is
 * final, the check for options of another mode.
 */
#include "command_line/command_line.h"

#include <algorithm>

#include "command_line/option_table.h"
#include "command_line/option_texts.h"

namespace daywise {

namespace {

ParsedCommandLine refused(std::string message)
{
    return {std::nullopt, std::move(message)};
}

Option const* findOption(std::string const& name)
{
    std::span<Option const> const options = optionTable();
    auto const found = std::ranges::find(options, name, &Option::name);
    return found == options.end() ? nullptr : &*found;
}

// A path given on the command line names a file from where the program was
// started, whatever directory it then works in; "-" (standard input) and an
// empty path stay as they are.
std::string inDirectory(std::filesystem::path const& directory, std::string const& path)
{
    if (path.empty() || path == "-")
        return path;
    // Joining with an absolute path gives that path alone, and an empty directory leaves a
    // relative path unchanged.
    return (directory / path).string();
}

std::string quoted(std::string_view name)
{
    return "option '" + std::string {name} + "'";
}

}

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments,
    std::filesystem::path const& callerDirectory)
{
    CommandLine line;
    std::vector<Option const*> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A long option may carry its value after "=", as in --days=3.
        std::size_t const equals = arguments[i].starts_with("--") ? arguments[i].find('=') : std::string::npos;
        // Without an "=" the count is npos, and substr gives the whole argument.
        std::string const name = arguments[i].substr(0, equals);
        Option const* option = findOption(name);
        if (!option)
            return refused("unrecognized option '" + name + "'");
        // Both pointers lead into the one option table, so equal addresses mean the same option.
        if (std::ranges::find(given, option) != given.end())
            return refused(quoted(option->name) + " given twice");
        given.push_back(option);
        if (option->selects) {
            // Interactive means no mode option yet. A repeat was refused above, so a second one
            // here is a different mode; --help and --version may still follow a mode.
            if (line.mode != Mode::Interactive && !answersAtOnce(*option->selects))
                return refused("only one of " + modeOptionList() + " can be given");
            if (answersAtOnce(*option->selects))
                return {CommandLine {.mode = *option->selects}};
            line.mode = *option->selects;
        }
        std::string value;
        if (equals != std::string::npos) {
            if (option->value.empty())
                return refused(quoted(option->name) + " takes no argument");
            value = arguments[i].substr(equals + 1);
        } else if (!option->value.empty()) {
            if (i + 1 == arguments.size())
                return refused(quoted(option->name) + " requires an argument");
            value = arguments[++i];
        }
        // Has to come before store, which keeps the value as it receives it.
        if (takesPath(*option))
            value = inDirectory(callerDirectory, value);
        if (option->store)
            if (std::optional<std::string> const error = option->store(line, value))
                return refused(*error);
    }
    // Waits until all arguments are read, so an option may stand before the one that selects its
    // mode.
    for (Option const* option : given)
        if (option->within && *option->within != line.mode)
            return refused(quoted(option->name) + " goes only with " + std::string {modeOption(*option->within).name});
    return {line};
}

}
