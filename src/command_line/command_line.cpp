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

std::string quoted(std::string_view name)
{
    return "option '" + std::string {name} + "'";
}

}

ParsedCommandLine parseCommandLine(std::vector<std::string> const& arguments)
{
    CommandLine line;
    std::vector<Option const*> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        Option const* option = findOption(arguments[i]);
        if (!option)
            return refused("unrecognized option '" + arguments[i] + "'");
        if (std::ranges::find(given, option) != given.end())
            return refused(quoted(option->name) + " given twice");
        given.push_back(option);
        if (option->selects) {
            if (line.mode != Mode::Interactive && !answersAtOnce(*option->selects))
                return refused("only one of " + modeOptionList() + " can be given");
            if (answersAtOnce(*option->selects))
                return {CommandLine {.mode = *option->selects}};
            line.mode = *option->selects;
        }
        std::string value;
        if (!option->value.empty()) {
            if (i + 1 == arguments.size())
                return refused(quoted(option->name) + " requires an argument");
            value = arguments[++i];
        }
        if (option->store)
            if (std::optional<std::string> const error = option->store(line, value))
                return refused(*error);
    }
    for (Option const* option : given)
        if (option->within && *option->within != line.mode)
            return refused(quoted(option->name) + " goes only with " + std::string {modeOption(*option->within).name});
    return {line};
}

}
