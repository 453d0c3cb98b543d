#include "console/edited_lines.h"

#include <utility>

namespace console {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}

std::optional<std::string_view> EditedLines::next()
{
    if (!rest_) {
        rest_ = source_.nextLine();
        if (!rest_)
            return std::nullopt;
        if (std::exchange(first_, false) && rest_->starts_with(byteOrderMark))
            rest_->remove_prefix(byteOrderMark.size());
    }
    std::string_view const text = *rest_;
    std::size_t const end = text.find('\r');
    // A CR at the very end of the source's line ends the line before it and
    // opens none.
    if (end == std::string_view::npos || end + 1 == text.size())
        rest_.reset();
    else
        rest_ = text.substr(end + 1);
    return text.substr(0, end);
}

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}
