#include "platform/line_reader.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/failure_message.h"

namespace platform {

namespace {

// Room for the longest line, its CR LF and a full read after it.
constexpr std::size_t bufferSize = 4 * LineReader::longestLine;

// Where the lines of a range that begin with `first` start: after each LF
// followed by it, in order. The bytes are taken 64 at a time into one mask of
// such pairs, so the loop that reads the mask runs about once a line found,
// not once a block, and its branches are easy to foretell.
class LineStarts {
public:
    LineStarts(char const* begin, char const* end, char first) : block_ {begin}, end_ {end}, first_ {first} { }

    // nullptr when there are no more.
    char const* next()
    {
        while (pairs_ == 0) {
            if (block_ == end_)
                return nullptr;
            readBlock();
        }
        auto const pair = static_cast<std::size_t>(__builtin_ctzll(pairs_));
        pairs_ &= pairs_ - 1;
        return pairsFrom_ + pair + 1;
    }

private:
    static constexpr std::ptrdiff_t blockSize = 64;

    // The pairs starting at block_, which then moves on past them.
    void readBlock()
    {
        pairsFrom_ = block_;
        // A pair's second byte may be the first of the next block.
        if (end_ - block_ > blockSize) {
            pairs_ = blockPairs(block_);
            block_ += blockSize;
            return;
        }
        pairs_ = 0;
        for (std::ptrdiff_t i = 0; i + 1 < end_ - block_; ++i)
            if (block_[i] == '\n' && block_[i + 1] == first_)
                pairs_ |= std::uint64_t {1} << i;
        block_ = end_;
    }

    std::uint64_t blockPairs(char const* at) const
    {
        std::uint64_t pairs = 0;
#if defined(__SSE2__)
        __m128i const lineEnds = _mm_set1_epi8('\n');
        __m128i const firsts = _mm_set1_epi8(first_);
        for (int part = 0; part < 4; ++part) {
            char const* const from = at + 16 * part;
            __m128i const here = _mm_loadu_si128(reinterpret_cast<__m128i const*>(from));
            __m128i const next = _mm_loadu_si128(reinterpret_cast<__m128i const*>(from + 1));
            auto const found = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, lineEnds), _mm_cmpeq_epi8(next, firsts))));
            pairs |= std::uint64_t {found} << (16 * part);
        }
#else
        for (int i = 0; i < blockSize; ++i)
            if (at[i] == '\n' && at[i + 1] == first_)
                pairs |= std::uint64_t {1} << i;
#endif
        return pairs;
    }

    char const* block_;
    char const* const end_;
    char const first_;
    char const* pairsFrom_ = nullptr;
    std::uint64_t pairs_ = 0;
};

// The text of the line from begin to its LF at newline, without a CR before it.
std::string_view lineBefore(char const* begin, char const* newline)
{
    auto const length = static_cast<std::size_t>(newline - begin);
    return {begin, length > 0 && begin[length - 1] == '\r' ? length - 1 : length};
}

// The LF among the first sixteen of `size` bytes at `at`, found without a
// call, as header lines are that short; nullptr when it is further on or
// there are fewer bytes.
char const* shortLineEnd(char const* at, std::size_t size)
{
    if (size < 16)
        return nullptr;
#if defined(__SSE2__)
    __m128i const here = _mm_loadu_si128(reinterpret_cast<__m128i const*>(at));
    auto const lineEnds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, _mm_set1_epi8('\n'))));
    return lineEnds != 0 ? at + __builtin_ctz(lineEnds) : nullptr;
#else
    return static_cast<char const*>(std::memchr(at, '\n', 16));
#endif
}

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
            std::string_view const text = lineBefore(begin, newline);
            if (text.size() <= longestLine) {
                start_ += static_cast<std::size_t>(newline + 1 - begin);
                return text;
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

std::optional<std::string_view> LineReader::nextLineStartingWith(
    char first, std::function<bool(std::string_view line)> const& wanted)
{
    // start_ stands at the start of a line, except after the middle of a line
    // too long for the buffer was passed over.
    bool atLineStart = true;
    for (;;) {
        if (restPending_) {
            skipRest();
            atLineStart = true;
        }
        char const* const begin = buffer_.data() + start_;
        char const* const end = buffer_.data() + end_;
        if (!atLineStart) {
            auto const* newline = static_cast<char const*>(std::memchr(begin, '\n', unread()));
            if (newline) {
                start_ += static_cast<std::size_t>(newline + 1 - begin);
                atLineStart = true;
                continue;
            }
            start_ = end_;
        } else {
            // Most lines found are not wanted: a short one is cut out and
            // tested here, and the scan goes on after it.
            LineStarts starts {begin, end, first};
            char const* found = begin < end && *begin == first ? begin : starts.next();
            for (; found; found = starts.next()) {
                char const* const newline = shortLineEnd(found, static_cast<std::size_t>(end - found));
                if (!newline)
                    break;
                start_ = static_cast<std::size_t>(newline + 1 - buffer_.data());
                std::string_view const line = lineBefore(found, newline);
                if (wanted(line))
                    return line;
            }
            if (found) {
                // A long line, or one near the end of the bytes read.
                std::optional<std::string_view> const line = lineAt(found);
                if (!line || wanted(*line))
                    return line;
                continue;
            }
            // Nothing more here: keep only the last line's start, which may
            // be followed by `first` after the next read.
            char const* const rest = buffer_.data() + start_;
            auto const* lastNewline = static_cast<char const*>(::memrchr(rest, '\n', unread()));
            if (lastNewline) {
                start_ += static_cast<std::size_t>(lastNewline + 1 - rest);
            } else if (unread() > 0) {
                start_ = end_;
                atLineStart = false;
            }
        }
        if (!refill())
            return std::nullopt;
    }
}

// The line that starts at `at` in the buffer; a short one whose line end is
// at hand is cut out directly, anything else goes the long way.
std::optional<std::string_view> LineReader::lineAt(char const* at)
{
    start_ = static_cast<std::size_t>(at - buffer_.data());
    std::size_t const searched = std::min(unread(), longestLine);
    auto const* newline = static_cast<char const*>(std::memchr(at, '\n', searched));
    if (!newline)
        return nextLine();
    start_ += static_cast<std::size_t>(newline + 1 - at);
    return lineBefore(at, newline);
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
