#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

// The byte scans of the line reader use SSE2 where the processor has it;
// DAYWISE_PORTABLE_SCAN builds the plain C++ loops instead, as on any other
// processor.
#if defined(__SSE2__) && !defined(DAYWISE_PORTABLE_SCAN)
#define DAYWISE_SSE2_SCAN 1
#include <emmintrin.h>
#endif

namespace console {

inline bool isLineEndByte(char byte)
{
    return byte == '\n' || byte == '\r';
}

// The first CR or LF among `size` bytes at `at`; nullptr when there is none.
// Reads up to 15 bytes past the range, which must be readable.
inline char const* lineEndIn(char const* at, std::size_t size)
{
#if DAYWISE_SSE2_SCAN
    __m128i const feeds = _mm_set1_epi8('\n');
    __m128i const returns = _mm_set1_epi8('\r');
    for (std::size_t from = 0; from < size; from += 16) {
        __m128i const here = _mm_loadu_si128(reinterpret_cast<__m128i const*>(at + from));
        auto const lineEnds = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, feeds), _mm_cmpeq_epi8(here, returns))));
        if (lineEnds != 0) {
            std::size_t const found = from + static_cast<std::size_t>(__builtin_ctz(lineEnds));
            return found < size ? at + found : nullptr;
        }
    }
    return nullptr;
#else
    char const* const found = std::find_if(at, at + size, isLineEndByte);
    return found == at + size ? nullptr : found;
#endif
}

// The bytes of the line end at `at`, a CR or LF before `end`: a CR and the LF
// right after it are one line end, any other CR or LF is one alone. The byte
// after `at` must be read already, or be none.
inline std::size_t lineEndLength(char const* at, char const* end)
{
    return *at == '\r' && at + 1 < end && at[1] == '\n' ? 2 : 1;
}

// Where the lines of a range that begin with `first` start, in order: at each
// `first` right after a CR or LF. The bytes are taken 64 at a time into one
// mask of the places of `first`, so the loop that reads the mask runs about
// once a `first`, not once a block, and its branches are easy to foretell;
// only the byte before each `first` is then looked at.
class LineStarts {
public:
    // No line found starts at `begin`: there is no byte before it to see.
    LineStarts(char const* begin, char const* end, char first)
        : block_ {begin < end ? begin + 1 : end},
          end_ {end},
          first_ {first}
    {
    }

    // nullptr when there are no more.
    char const* next()
    {
        for (;;) {
            while (firsts_ == 0) {
                if (block_ == end_)
                    return nullptr;
                readBlock();
            }
            char const* const at = firstsFrom_ + __builtin_ctzll(firsts_);
            firsts_ &= firsts_ - 1;
            if (isLineEndByte(at[-1]))
                return at;
        }
    }

private:
    static constexpr std::ptrdiff_t blockSize = 64;

    // The places of `first` from block_, which then moves on past them.
    void readBlock()
    {
        firstsFrom_ = block_;
        if (end_ - block_ >= blockSize) {
            firsts_ = blockFirsts(block_);
            block_ += blockSize;
            return;
        }
        firsts_ = 0;
        for (std::ptrdiff_t i = 0; i < end_ - block_; ++i)
            if (block_[i] == first_)
                firsts_ |= std::uint64_t {1} << i;
        block_ = end_;
    }

    std::uint64_t blockFirsts(char const* at) const
    {
        std::uint64_t firsts = 0;
#if DAYWISE_SSE2_SCAN
        __m128i const wanted = _mm_set1_epi8(first_);
        for (int part = 0; part < 4; ++part) {
            __m128i const here = _mm_loadu_si128(reinterpret_cast<__m128i const*>(at + 16 * part));
            auto const found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, wanted)));
            firsts |= std::uint64_t {found} << (16 * part);
        }
#else
        for (int i = 0; i < blockSize; ++i)
            if (at[i] == first_)
                firsts |= std::uint64_t {1} << i;
#endif
        return firsts;
    }

    char const* block_ = nullptr;
    char const* end_ = nullptr;
    char first_ = 0;
    char const* firstsFrom_ = nullptr;
    std::uint64_t firsts_ = 0;
};

}
