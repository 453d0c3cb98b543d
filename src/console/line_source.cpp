#include "console/line_source.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace console {

namespace {

// Room for the longest line, its CR LF and a full read after it.
constexpr std::size_t bufferSize = 8 * LineSource::longestLine;
// Bytes past the buffer's end that a 16-byte load may touch, never used.
constexpr std::size_t loadSlack = 16;

constexpr std::string_view byteOrderMark {"\xEF\xBB\xBF"};

}

LineSource::LineSource(std::unique_ptr<ByteSource> bytes)
    : bytes_ {std::move(bytes)},
      buffer_ {std::make_unique_for_overwrite<char[]>(bufferSize + loadSlack)}
{
    skipByteOrderMark();
}

void LineSource::skipByteOrderMark()
{
    while (unread() < byteOrderMark.size() && refill()) { }
    if (std::string_view {buffer_.get() + start_, unread()}.starts_with(byteOrderMark))
        start_ += byteOrderMark.size();
}

std::optional<std::string_view> LineSource::nextLine()
{
    if (restPending_)
        skipRest();
    // Enough bytes to tell whether the line fits: the longest line and CR LF.
    constexpr std::size_t wanted = longestLine + 2;
    for (;;) {
        char const* const begin = buffer_.get() + start_;
        std::size_t const searched = std::min(unread(), wanted);
        char const* const lineEnd = lineEndIn(begin, searched);
        std::size_t const length = lineEnd ? static_cast<std::size_t>(lineEnd - begin) : searched;
        if (length > longestLine)
            return headOfLongLine();
        if (lineEnd) {
            if (std::optional<std::size_t> const ending = lineEndLength(lineEnd)) {
                start_ += length + *ending;
                return std::string_view {begin, length};
            }
        } else if (ended_) {
            // The file's last line has no line end.
            if (length == 0)
                return std::nullopt;
            start_ = end_;
            return std::string_view {begin, length};
        }
        // The line end, or whether LF follows its CR, is in the next read;
        // refill may move the bytes.
        refill();
    }
}

std::string_view LineSource::headOfLongLine()
{
    std::string_view const head {buffer_.get() + start_, longestLine};
    start_ += longestLine;
    restPending_ = true;
    return head;
}

std::span<std::string_view const> LineSource::nextLinesStartingWith(char first)
{
    // After an appointment is listed, the headers found with it are still
    // there: a busy day would otherwise cut the same ones again and again.
    if (std::span<std::string_view const> const ahead = foundAhead(first); !ahead.empty()) {
        start_ = afterFound_;
        restPending_ = false;
        return ahead;
    }
    foundCount_ = 0;
    passedFound_ = 0;
    foundFirst_ = first;
    for (;;) {
        if (restPending_)
            skipRest();
        // start_ stands at a line start.
        char const* const begin = buffer_.get() + start_;
        LineStarts starts {begin, buffer_.get() + end_, first};
        char const* found = unread() > 0 && *begin == first ? begin : starts.next();
        // Kept out of the members while the lines are cut, so that it stays
        // in a register.
        std::size_t count = 0;
        for (; found && count < found_.size(); found = starts.next()) {
            char const* const lineEnd = shortLineEnd(found);
            if (!lineEnd)
                break;
            found_[count++] = std::string_view {found, static_cast<std::size_t>(lineEnd - found)};
        }
        // What is left is found again from start_ by the next call.
        if (count > 0) {
            start_ = static_cast<std::size_t>(afterCutLine(found_[count - 1]) - buffer_.get());
            foundCount_ = count;
            afterFound_ = start_;
            return {found_.data(), count};
        }
        if (found) {
            // A long line, or one near the end of the bytes read.
            start_ = static_cast<std::size_t>(found - buffer_.get());
            found_[0] = *nextLine();
            foundCount_ = 1;
            afterFound_ = start_;
            return {found_.data(), 1};
        }
        if (!scanNextRead())
            return {};
    }
}

std::span<std::string_view const> LineSource::foundAhead(char first)
{
    if (foundCount_ == 0 || first != foundFirst_ || start_ >= afterFound_)
        return {};
    // They are line starts in file order, and reading only moves on, so the
    // first at or after start_ is the next line read that begins with `first`.
    char const* const at = buffer_.get() + start_;
    while (passedFound_ < foundCount_ && found_[passedFound_].data() < at)
        ++passedFound_;
    return {found_.data() + passedFound_, foundCount_ - passedFound_};
}

void LineSource::readOnAfter(std::string_view line)
{
    // The last line given has been read past already, and may be the head of
    // a long line; any other one was cut out as a short line.
    if (foundCount_ == 0 || line.data() == found_[foundCount_ - 1].data())
        return;
    start_ = static_cast<std::size_t>(afterCutLine(line) - buffer_.get());
}

bool LineSource::scanNextRead()
{
    // Nothing more here: keep only the last line's start, which may be
    // followed by `first` after the next read. A CR LF cut by the read
    // leaves its LF, which starts no line with `first`.
    char const* const rest = buffer_.get() + start_;
    char const* const afterLastLineEnd
        = std::find_if(std::make_reverse_iterator(static_cast<char const*>(buffer_.get() + end_)),
            std::make_reverse_iterator(rest), isLineEndByte)
              .base();
    if (afterLastLineEnd != rest) {
        start_ = static_cast<std::size_t>(afterLastLineEnd - buffer_.get());
    } else if (unread() > 0) {
        start_ = end_;
        restPending_ = true;
    }
    return refill();
}

void LineSource::skipRest()
{
    restPending_ = false;
    for (;;) {
        char const* const begin = buffer_.get() + start_;
        char const* const lineEnd = lineEndIn(begin, unread());
        if (lineEnd) {
            if (std::optional<std::size_t> const ending = lineEndLength(lineEnd)) {
                start_ += static_cast<std::size_t>(lineEnd - begin) + *ending;
                return;
            }
            // Only the CR is kept, to see whether LF follows it.
            start_ += static_cast<std::size_t>(lineEnd - begin);
        } else {
            start_ = end_;
        }
        if (!refill() && unread() == 0)
            return;
    }
}

bool LineSource::refill()
{
    // The lines cut out move with the bytes.
    foundCount_ = 0;
    if (ended_)
        return false;
    std::memmove(buffer_.get(), buffer_.get() + start_, unread());
    bufferOffset_ += start_;
    end_ -= start_;
    start_ = 0;
    std::size_t const room = bufferSize - end_;
    std::size_t const got = bytes_->read({buffer_.get() + end_, room});
    end_ += got;
    // A source gives less than asked only at its end: a read to find nothing
    // more is saved.
    ended_ = got < room;
    return got > 0;
}

}
