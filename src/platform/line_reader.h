#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "platform/file_descriptor.h"
#include "platform/line_starts.h"

namespace platform {

// Lines of an open file through a fixed buffer: memory stays the same however
// large the file is and however long its lines are. A line ends at LF, at CR
// LF or at a CR alone; a UTF-8 byte order mark at the start of the file is
// no part of the first line. A line longer than longestLine comes back as its
// first longestLine bytes; the rest of it is passed over.
class LineReader final : public console::LineSource {
public:
    static constexpr std::size_t longestLine = 16 * 1024;

    explicit LineReader(FileDescriptor file);
    std::optional<std::string_view> nextLine() override;
    // Jumps from one `first` at a line start to the next without splitting the
    // lines between, and keeps its place in the buffer from one call to the
    // next, which is what makes a scan for header lines fast.
    std::optional<std::string_view> nextLineStartingWith(char first) override;

    // The position in the file of a line this reader has just given.
    std::uint64_t offsetOf(std::string_view line) const
    {
        return bufferOffset_ + static_cast<std::uint64_t>(line.data() - buffer_.data());
    }

private:
    // The bytes of the line end at `at` (1 or 2); nullopt for a CR that is
    // the last byte read, before the next read tells whether LF follows.
    // Inline: the header scan asks it of every header.
    std::optional<std::size_t> lineEndLength(char const* at) const
    {
        if (*at == '\n')
            return 1;
        if (at + 1 < buffer_.data() + end_)
            return at[1] == '\n' ? 2 : 1;
        if (ended_)
            return 1;
        return std::nullopt;
    }
    // The line end of the line starting at `at` when the line is short and
    // its line end is at hand, with start_ moved past it; nullptr otherwise.
    char const* shortLineEnd(char const* at);
    // The first line start of a new scan from start_, at a line start;
    // nullptr when the bytes read hold no more.
    char const* startScan(char first);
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

    FileDescriptor file_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    // The position in the file of buffer_[0].
    std::uint64_t bufferOffset_ = 0;
    // The line at start_ was cut or passed over in its middle; its rest
    // stands at start_.
    bool restPending_ = false;
    // The header scan's place in the buffer, kept while scanning_ holds:
    // every line start it has not given yet lies at or after start_.
    LineStarts starts_;
    bool scanning_ = false;
};

}
