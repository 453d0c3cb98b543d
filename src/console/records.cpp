/*
 * Builds the lines of comma-separated text files and reads their items back. The reader keeps one
 * position in the content: each read skips blanks and line ends, takes one item, and passes the
 * separator behind it, so the next read starts at the following item. It holds only a view, so the
 * content must outlive the reader.
 */
#include "console/records.h"

#include "console/number_text.h"

namespace console {

namespace {

// Blanks and tabs around an item are not part of it.
bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

}

std::string lineForm(std::string_view text)
{
    std::string line {text};
    line += "\r\n";
    return line;
}

// A text "C" and the number 50 give "C",50 and CR LF; an empty list gives CR LF alone.
std::string recordForm(std::vector<RecordItem> const& items)
{
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            line += ',';
        if (auto const* text = std::get_if<std::string>(&items[i]))
            line += '"' + *text + '"';
        else
            line += writtenNumber(std::get<float>(items[i]));
    }
    line += "\r\n";
    return line;
}

// An item that is no number is consumed as well, so the next read goes on behind it. As nullopt
// also stands for the end of the content, a caller that must tell the two apart asks atEnd first.
std::optional<float> RecordReader::readNumber()
{
    skipBlanksAndLineEnds();
    if (at_ >= content_.size())
        return std::nullopt;
    std::size_t const start = at_;
    while (at_ < content_.size() && !isBlank(content_[at_]) && content_[at_] != ',' && !atLineEnd())
        ++at_;
    std::string_view const item = content_.substr(start, at_ - start);
    consumeSeparator();
    return parseNumber(item);
}

std::optional<std::string> RecordReader::readText()
{
    skipBlanksAndLineEnds();
    if (at_ >= content_.size())
        return std::nullopt;
    std::string text;
    if (content_[at_] == '"') {
        std::size_t const close = content_.find('"', at_ + 1);
        // Commas and line ends between the quotes belong to the text. Without a closing quote the
        // text runs to the end of the content.
        std::size_t const end = close == std::string_view::npos ? content_.size() : close;
        text = content_.substr(at_ + 1, end - at_ - 1);
        at_ = close == std::string_view::npos ? end : close + 1;
        // What stands between the closing quote and the separator is not part of the item.
        while (at_ < content_.size() && content_[at_] != ',' && !atLineEnd())
            ++at_;
    } else {
        std::size_t const start = at_;
        while (at_ < content_.size() && content_[at_] != ',' && !atLineEnd())
            ++at_;
        text = content_.substr(start, at_ - start);
        // The scan stops only at a comma or line end, so "plain text ," first yields "plain text "
        // with the blank that is dropped here.
        while (!text.empty() && isBlank(text.back()))
            text.pop_back();
    }
    consumeSeparator();
    return text;
}

// Looks ahead without moving the position; a comma still to come counts as something left.
bool RecordReader::atEnd() const
{
    for (std::size_t i = at_; i < content_.size(); ++i)
        if (!isBlank(content_[i]) && content_[i] != '\r' && content_[i] != '\n')
            return false;
    return true;
}

void RecordReader::skipBlanksAndLineEnds()
{
    while (at_ < content_.size() && (isBlank(content_[at_]) || content_[at_] == '\r' || content_[at_] == '\n'))
        ++at_;
}

// Blanks and tabs after an item are passed over; then one comma or one line end ends it.
void RecordReader::consumeSeparator()
{
    while (at_ < content_.size() && isBlank(content_[at_]))
        ++at_;
    if (at_ >= content_.size())
        return;
    // Only one separator is passed, so in a,,b the middle item is read as an empty text.
    if (content_[at_] == ',') {
        ++at_;
    } else if (content_[at_] == '\r') {
        ++at_;
        // CR LF is one line end, so the LF goes together with its CR.
        if (at_ < content_.size() && content_[at_] == '\n')
            ++at_;
    } else if (content_[at_] == '\n') {
        ++at_;
    }
}

// The position must lie inside the content. A CR counts only before an LF or as the last
// character; elsewhere it is part of the item.
bool RecordReader::atLineEnd() const
{
    return content_[at_] == '\n'
        || (content_[at_] == '\r' && (at_ + 1 == content_.size() || content_[at_ + 1] == '\n'));
}

}
