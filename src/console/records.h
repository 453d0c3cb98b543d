#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace console {

// The byte forms of text-file lines. Lines end in CR LF when written; readers
// also take a bare LF, as left by editors on this system.

// The text unchanged and CR LF.
std::string lineForm(std::string_view text);

using RecordItem = std::variant<std::string, float>;

// One record line: texts between double quotes, numbers in their file form
// ("50", "-1"), commas between the items, CR LF after the last.
std::string recordForm(std::vector<RecordItem> const& items);

// Reads comma-separated items from the start of a file's content or of one of
// its lines, one item at a time, as records written by recordForm are read
// back. Blanks and tabs around an item are not part of it.
class RecordReader {
public:
    explicit RecordReader(std::string_view content) : content_ {content} { }

    // The next number; nullopt at the end of the content or when the item is
    // not a number.
    std::optional<float> readNumber();
    // The next text, without its quotes; nullopt at the end of the content.
    std::optional<std::string> readText();
    // True when only blanks and line ends are left.
    bool atEnd() const;

private:
    void skipBlanksAndLineEnds();
    void consumeSeparator();
    bool atLineEnd() const;

    std::string_view content_;
    std::size_t at_ = 0;
};

}
