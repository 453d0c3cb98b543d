#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "console/byte_source.h"
#include "console/line_starts.h"

namespace console {

// Whole lines as they stand in the bytes read, each followed by its line end:
// the lines between two that a LineSource gave, handed over at once. They lie
// in the reader's buffer, whose slack lets the search for a line end read past
// the run.
class LineRun {
public:
    LineRun() = default;
    LineRun(char const* begin, char const* end) : at_ {begin}, end_ {end} { }

    bool empty() const { return at_ == end_; }
    // The next line without its line end; the run must not be empty.
    std::string_view next()
    {
        char const* const lineEnd = lineEndIn(at_, static_cast<std::size_t>(end_ - at_));
        std::string_view const line {at_, static_cast<std::size_t>(lineEnd - at_)};
        at_ = lineEnd + lineEndLength(lineEnd, end_);
        return line;
    }

private:
    char const* at_ = nullptr;
    char const* end_ = nullptr;
};

// Reads a text file, or any other source of bytes, line by line from its
// start through a fixed buffer: memory stays the same however large the file
// is and however long its lines are. A line ends at LF, at CR LF or at a CR
// alone (a file edited elsewhere); a UTF-8 byte order mark at the start is no
// part of the first line. A line longer than longestLine, possible only in a
// file edited or damaged elsewhere, comes back as its first longestLine
// bytes; the rest of it is passed over.
class LineSource final {
public:
    static constexpr std::size_t longestLine = 16 * 1024;

    explicit LineSource(std::unique_ptr<ByteSource> bytes);

    // The next line without its line end; nullopt once the bytes are used up.
    // The view stays valid until the next call.
    std::optional<std::string_view> nextLine();

    // Passes over lines to the next one whose first byte is `first` (no CR or
    // LF) and gives it, as nextLine would, together with the further lines
    // beginning with `first` that the buffer holds, in file order; none once
    // the bytes are used up. The lines between are not split: the scan jumps
    // from one line start `first` to the next, which is what makes a scan for
    // header lines fast. The lines given stay valid until the next line is
    // read, which comes after the last of them, or after the one named to
    // readOnAfter.
    std::span<std::string_view const> nextLinesStartingWith(char first);
    // Makes the next line read the one after `line`, one of those the last
    // nextLinesStartingWith gave.
    void readOnAfter(std::string_view line);
    // The lines between `line` and `next`, one of those the last
    // nextLinesStartingWith gave and the one given after it, all at once,
    // when none of them can be longer than longestLine; else nullopt, and
    // they are read with readOnAfter(line) and nextLine. Reads nothing: the
    // lines stay valid as the ones given do. Inline: a listing asks it of
    // every appointment it lists.
    std::optional<LineRun> linesBetween(std::string_view line, std::string_view next) const
    {
        // With another after it, `line` was cut out by shortLineEnd.
        char const* const begin = afterCutLine(line);
        if (static_cast<std::size_t>(next.data() - begin) > longestLine)
            return std::nullopt;
        return LineRun {begin, next.data()};
    }

    // The position in the file of a line this reader has just given.
    std::uint64_t offsetOf(std::string_view line) const
    {
        return bufferOffset_ + static_cast<std::uint64_t>(line.data() - buffer_.get());
    }

private:
    // The bytes of the line end at `at` (1 or 2); nullopt for a CR that is
    // the last byte read, before the next read tells whether LF follows.
    // Inline: the header scan asks it of every header.
    std::optional<std::size_t> lineEndLength(char const* at) const
    {
        if (*at == '\r' && at + 1 == buffer_.get() + end_ && !ended_)
            return std::nullopt;
        return console::lineEndLength(at, buffer_.get() + end_);
    }
    // Where the line starting at `at` ends when it is short and the byte
    // after its line end is read, so that the line end's length is known;
    // nullptr otherwise.
    char const* shortLineEnd(char const* at) const
    {
        // Header lines are this short: one 16-byte compare finds their end.
        char const* const end = buffer_.get() + end_;
        char const* const lineEnd = lineEndIn(at, std::min<std::size_t>(static_cast<std::size_t>(end - at), 16));
        return lineEnd && lineEnd + 1 < end ? lineEnd : nullptr;
    }
    // Where the line after `line`, cut out by shortLineEnd, starts.
    char const* afterCutLine(std::string_view line) const
    {
        char const* const lineEnd = line.data() + line.size();
        return lineEnd + console::lineEndLength(lineEnd, buffer_.get() + end_);
    }
    // Those lines of the last nextLinesStartingWith(first) that lie after
    // start_.
    std::span<std::string_view const> foundAhead(char first);
    // After the bytes read hold no more line starts: reads on, keeping the
    // start of the last line; false at the end of the file.
    bool scanNextRead();
    // Gives the head of a line longer than the longest.
    std::string_view headOfLongLine();
    // After the head of a longer line was given or passed over: passes over
    // the rest of that line and its line end.
    void skipRest();
    // Reads more after the unread bytes; false at the end of the file.
    bool refill();
    void skipByteOrderMark();
    std::size_t unread() const { return end_ - start_; }

    std::unique_ptr<ByteSource> bytes_;
    // Not cleared when made: only bytes read are ever used.
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    // The position in the file of buffer_[0].
    std::uint64_t bufferOffset_ = 0;
    // The line at start_ was cut or passed over in its middle; its rest
    // stands at start_.
    bool restPending_ = false;
    // The lines the last nextLinesStartingWith cut out, kept until the bytes
    // read move; how many of them reading has passed for certain; where
    // reading goes on after the last of them.
    std::array<std::string_view, 256> found_;
    std::size_t foundCount_ = 0;
    char foundFirst_ = 0;
    std::size_t passedFound_ = 0;
    std::size_t afterFound_ = 0;
};

}
