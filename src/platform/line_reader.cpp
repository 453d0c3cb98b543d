#include "platform/line_reader.h"

#include <cerrno>
#include <cstring>

#include "platform/failure_message.h"

namespace platform {

namespace {

// Room for the longest line, its CR LF and a full read after it.
constexpr std::size_t bufferSize = 4 * LineReader::longestLine;

}

LineReader::LineReader(FileDescriptor file) : file_ {std::move(file)}, buffer_(bufferSize) { }

std::optional<std::string_view> LineReader::nextLine()
{
    if (restPending_)
        skipRest();
    // Enough bytes to tell whether the line fits: the longest line and CR LF.
    constexpr std::size_t wanted = longestLine + 2;
    for (;;) {
        char const* begin = buffer_.data() + start_;
        std::size_t const searched = std::min(unread(), wanted);
        auto const* newline = static_cast<char const*>(std::memchr(begin, '\n', searched));
        if (newline) {
            std::size_t length = static_cast<std::size_t>(newline - begin);
            bool const crBefore = length > 0 && begin[length - 1] == '\r';
            std::size_t const text = length - (crBefore ? 1 : 0);
            if (text <= longestLine) {
                start_ += length + 1;
                return std::string_view {begin, text};
            }
        }
        if (newline || unread() >= wanted || !refill()) {
            // The line is longer than the longest, or the file's last line
            // has no line end. refill may have moved the bytes.
            if (unread() == 0)
                return std::nullopt;
            std::size_t const length = std::min(unread(), longestLine);
            std::string_view const head {buffer_.data() + start_, length};
            start_ += length;
            restPending_ = unread() > 0;
            return head;
        }
    }
}

std::optional<std::string_view> LineReader::nextLineStartingWith(char first)
{
    if (restPending_)
        skipRest();
    // start_ stands at the start of a line, except after the middle of a line
    // too long for the buffer was passed over.
    bool atLineStart = true;
    for (;;) {
        char const* const begin = buffer_.data() + start_;
        char const* const end = buffer_.data() + end_;
        if (!atLineStart) {
            auto const* newline = static_cast<char const*>(std::memchr(begin, '\n', unread()));
            if (newline) {
                start_ += static_cast<std::size_t>(newline + 1 - begin);
                atLineStart = true;
                continue;
            }
        } else if (begin < end && *begin == first) {
            return nextLine();
        } else {
            for (char const* found = begin; (found = static_cast<char const*>(
                                                 std::memchr(found, first, static_cast<std::size_t>(end - found))));
                 ++found) {
                if (found[-1] == '\n') {
                    start_ += static_cast<std::size_t>(found - begin);
                    return nextLine();
                }
            }
            // Nothing here: keep only the last line's start, which may be
            // followed by `first` after the next read.
            auto const* lastNewline = static_cast<char const*>(::memrchr(begin, '\n', unread()));
            if (lastNewline) {
                start_ += static_cast<std::size_t>(lastNewline + 1 - begin);
            } else if (unread() > 0) {
                start_ = end_;
                atLineStart = false;
            }
        }
        if (!atLineStart)
            start_ = end_;
        if (!refill())
            return std::nullopt;
    }
}

void LineReader::skipRest()
{
    restPending_ = false;
    for (;;) {
        char const* begin = buffer_.data() + start_;
        auto const* newline = static_cast<char const*>(std::memchr(begin, '\n', unread()));
        if (newline) {
            start_ += static_cast<std::size_t>(newline - begin) + 1;
            return;
        }
        start_ = end_;
        if (!refill())
            return;
    }
}

bool LineReader::refill()
{
    if (ended_)
        return false;
    std::memmove(buffer_.data(), buffer_.data() + start_, unread());
    bufferOffset_ += start_;
    end_ -= start_;
    start_ = 0;
    for (;;) {
        ssize_t const got = ::read(file_.get(), buffer_.data() + end_, buffer_.size() - end_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failWithErrno();
        if (got == 0) {
            ended_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        return true;
    }
}

}
