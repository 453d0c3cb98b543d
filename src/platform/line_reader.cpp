#include "platform/line_reader.h"

#include <cerrno>
#include <cstring>

#include "platform/failure_message.h"

namespace platform {

namespace {
constexpr std::size_t bufferSize = 64 * 1024;
}

LineReader::LineReader(FileDescriptor file) : file_ {std::move(file)}, buffer_(bufferSize) { }

std::optional<std::string_view> LineReader::nextLine()
{
    for (;;) {
        char const* begin = buffer_.data() + start_;
        auto const* newline = static_cast<char const*>(std::memchr(begin, '\n', end_ - start_));
        if (newline) {
            std::size_t length = static_cast<std::size_t>(newline - begin);
            start_ += length + 1;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            return std::string_view {begin, length};
        }
        if (!refill()) {
            if (start_ == end_)
                return std::nullopt;
            std::string_view const last {buffer_.data() + start_, end_ - start_};
            start_ = end_;
            return last;
        }
    }
}

// Moves the unread rest to the front and reads more; false at the end of the file.
bool LineReader::refill()
{
    if (ended_)
        return false;
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);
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
