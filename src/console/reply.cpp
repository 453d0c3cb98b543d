/*
 * Turns one typed line into a text or a number, or refuses it with nullopt. Both parsers first
 * strip the blanks around the reply, and numbers then go through parseNumber.
 */
#include "console/reply.h"

#include "console/number_text.h"

namespace console {

namespace {

std::string_view withoutLeadingSpace(std::string_view text)
{
    std::size_t const start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view {} : text.substr(start);
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    std::size_t const end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view {} : text.substr(0, end + 1);
}

}

std::optional<std::string> parseTextReply(std::string_view line)
{
    std::string_view const reply = withoutLeadingSpace(line);
    if (!reply.empty() && reply.front() == '"') {
        std::size_t const close = reply.find('"', 1);
        // A quote left open is accepted, and the text runs to the end of the line.
        if (close == std::string_view::npos)
            return std::string {reply.substr(1)};
        if (!withoutTrailingBlanks(reply.substr(close + 1)).empty())
            return std::nullopt;
        return std::string {reply.substr(1, close - 1)};
    }
    // A comma would begin a second item, so even "trailing," is refused.
    if (reply.find(',') != std::string_view::npos)
        return std::nullopt;
    return std::string {withoutTrailingBlanks(reply)};
}

std::optional<float> parseNumberReply(std::string_view line)
{
    std::string_view const reply = withoutTrailingBlanks(withoutLeadingSpace(line));
    // Decided before parseNumber is called, because that refuses empty text.
    if (reply.empty())
        return 0.0f;
    return parseNumber(reply);
}

}
