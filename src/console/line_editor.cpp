#include "console/line_editor.h"

#include <algorithm>
#include <cstdint>

namespace console {

namespace {

// Every one-byte key from the blank up, but DEL; bytes 128 ... 255 are the
// code page 437 characters.
bool isTypable(Key const& key)
{
    if (key.size() != 1)
        return false;
    auto const code = static_cast<unsigned char>(key[0]);
    return code >= 32 && code != 127;
}

// The typed line and its echo. Character i stands in the i-th cell from where
// the cursor stood at the start, counted along the rows; a scroll since then
// has moved every cell up a row.
class LineEditor {
public:
    explicit LineEditor(Screen& screen)
        : screen_ {screen},
          start_ {screen.cursor()},
          scrollsAtStart_ {screen.scrollCount()}
    {
    }

    std::string const& line() const { return line_; }

    // Acts on one key; keys that mean nothing here are passed over.
    void take(Key const& key)
    {
        if (key == keyBackspace && at_ > 0) {
            line_.erase(--at_, 1);
            redrawFrom(at_);
        } else if (key == extendedKey(ScanCode::Delete) && at_ < line_.size()) {
            line_.erase(at_, 1);
            redrawFrom(at_);
        } else if (key == keyEscape) {
            line_.clear();
            at_ = 0;
            redrawFrom(0);
        } else if (key == extendedKey(ScanCode::Left) && at_ > 0) {
            placeCursorAt(--at_);
        } else if (key == extendedKey(ScanCode::Right) && at_ < line_.size()) {
            placeCursorAt(++at_);
        } else if (key == extendedKey(ScanCode::Home)) {
            placeCursorAt(at_ = 0);
        } else if (key == extendedKey(ScanCode::End)) {
            placeCursorAt(at_ = line_.size());
        } else if (isTypable(key) && line_.size() < longestReply) {
            line_.insert(at_, 1, key[0]);
            redrawFrom(at_++);
        }
    }

    // Column 1 of the row after the line's last cell.
    void finish()
    {
        if (!line_.empty())
            screen_.locate(cellOf(line_.size() - 1));
        else if (drawn_ > 0)
            screen_.locate(cellOf(0));
        screen_.printText("", LineEnd::Yes);
    }

private:
    TextPos cellOf(std::size_t index) const
    {
        int const scrolled = static_cast<int>(screen_.scrollCount() - scrollsAtStart_);
        int const offset = start_.column - 1 + static_cast<int>(index);
        return {start_.row - scrolled + offset / Screen::columns, offset % Screen::columns + 1};
    }

    void printCharacter(char character) { echoText(screen_, std::string_view {&character, 1}); }

    // Puts the cursor where character `index` goes. Past every cell written so
    // far it gets there by printing the character before it again, so that it
    // wraps and scrolls as printing does.
    void placeCursorAt(std::size_t index)
    {
        if (index < drawn_) {
            screen_.locate(cellOf(index));
        } else if (index > 0) {
            screen_.locate(cellOf(index - 1));
            printCharacter(line_[index - 1]);
        }
    }

    // Writes the line from `index` on and blanks the cells it no longer
    // covers, then puts the cursor at the typing position.
    void redrawFrom(std::size_t index)
    {
        placeCursorAt(index);
        for (std::size_t i = index; i < line_.size(); ++i)
            printCharacter(line_[i]);
        std::size_t const blanks = drawn_ > line_.size() ? drawn_ - line_.size() : 0;
        for (std::size_t i = 0; i < blanks; ++i)
            printCharacter(' ');
        drawn_ = std::max(drawn_, line_.size());
        if (at_ != line_.size() || blanks > 0)
            placeCursorAt(at_);
    }

    Screen& screen_;
    TextPos const start_;
    std::uint64_t const scrollsAtStart_;
    std::string line_;
    // The typing position, 0 ... line_.size().
    std::size_t at_ = 0;
    // Cells the echo has written so far, blanked ones included.
    std::size_t drawn_ = 0;
};

}

void echoText(Screen& screen, std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at)
        screen.printText(text.substr(at, 1), LineEnd::No);
}

namespace {

// What ESC does on a line that is already empty.
enum class EmptyEscape { Clears, Leaves };

std::optional<std::string> edit(Typing typing, EmptyEscape emptyEscape)
{
    LineEditor editor {typing.screen};
    for (;;) {
        Key const key = typing.waitTypedKey();
        if (key == keyEnter) {
            editor.finish();
            return editor.line();
        }
        if (key == keyEscape && editor.line().empty() && emptyEscape == EmptyEscape::Leaves)
            return std::nullopt;
        editor.take(key);
    }
}

}

std::string editLine(Typing typing)
{
    return *edit(typing, EmptyEscape::Clears);
}

std::optional<std::string> editLineOrLeave(Typing typing)
{
    return edit(typing, EmptyEscape::Leaves);
}

}
