#include "sync/item_uids.h"

#include <algorithm>
#include <cctype>

namespace syncing {

namespace {

// The next content line, unfolded: a line end followed by a blank or a tab
// continues the line.
class ContentLines {
public:
    explicit ContentLines(std::string_view text) : text_ {text} { }

    bool next(std::string& line)
    {
        line.clear();
        if (at_ >= text_.size())
            return false;
        for (;;) {
            std::size_t end = text_.find('\n', at_);
            if (end == std::string_view::npos)
                end = text_.size();
            std::string_view piece = text_.substr(at_, end - at_);
            if (piece.ends_with('\r'))
                piece.remove_suffix(1);
            line += piece;
            at_ = end + 1;
            if (at_ >= text_.size() || (text_[at_] != ' ' && text_[at_] != '\t'))
                return true;
            ++at_;
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::string upper(std::string_view text)
{
    std::string result {text};
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// The property's name, before the first ";" or ":".
std::string_view nameOf(std::string_view line)
{
    return line.substr(0, std::min(line.find(';'), line.find(':')));
}

// The value, after the first ":" outside a quoted parameter value.
std::string_view valueOf(std::string_view line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return line.substr(i + 1);
    }
    return {};
}

}

std::vector<std::string> itemUids(std::string_view text)
{
    std::vector<std::string> uids;
    ContentLines lines {text};
    // Components open inside the current item, the item itself included.
    int depth = 0;
    for (std::string line; lines.next(line);) {
        std::string const name = upper(nameOf(line));
        std::string const value = upper(valueOf(line));
        if (name == "BEGIN" && depth > 0) {
            ++depth;
        } else if (name == "BEGIN" && (value == "VEVENT" || value == "VTODO")) {
            depth = 1;
            uids.emplace_back();
        } else if (name == "END" && depth > 0) {
            --depth;
        } else if (name == "UID" && depth == 1) {
            uids.back() = valueOf(line);
        }
    }
    return uids;
}

}
