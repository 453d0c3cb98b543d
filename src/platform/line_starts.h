#pragma once
#include <cstddef>
#include <cstdint>

// The byte scans of the line reader use SSE2 where the processor has it;
// DAYWISE_PORTABLE_SCAN builds the plain C++ loops instead, as on any other
// processor.
#if defined(__SSE2__) && !defined(DAYWISE_PORTABLE_SCAN)
#define DAYWISE_SSE2_SCAN 1
#include <emmintrin.h>
#endif

namespace platform {

inline bool isLineEndByte(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Where the lines of a range that begin with `first` start: after each CR or
// LF followed by it, in order (a CR LF pair ends one line; the pair's CR is
// never followed by `first`, which is no line end byte). The bytes are taken
// 64 at a time into one mask of such pairs, so the loop that reads the mask
// runs about once a line found, not once a block, and its branches are easy
// to foretell.
class LineStarts {
public:
    LineStarts() = default;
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
            if (isLineEndByte(block_[i]) && block_[i + 1] == first_)
                pairs_ |= std::uint64_t {1} << i;
        block_ = end_;
    }

    std::uint64_t blockPairs(char const* at) const
    {
        std::uint64_t pairs = 0;
#if DAYWISE_SSE2_SCAN
        __m128i const feeds = _mm_set1_epi8('\n');
        __m128i const returns = _mm_set1_epi8('\r');
        __m128i const firsts = _mm_set1_epi8(first_);
        for (int part = 0; part < 4; ++part) {
            char const* const from = at + 16 * part;
            __m128i const here = _mm_loadu_si128(reinterpret_cast<__m128i const*>(from));
            __m128i const next = _mm_loadu_si128(reinterpret_cast<__m128i const*>(from + 1));
            __m128i const lineEnds = _mm_or_si128(_mm_cmpeq_epi8(here, feeds), _mm_cmpeq_epi8(here, returns));
            auto const found
                = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(lineEnds, _mm_cmpeq_epi8(next, firsts))));
            pairs |= std::uint64_t {found} << (16 * part);
        }
#else
        for (int i = 0; i < blockSize; ++i)
            if (isLineEndByte(at[i]) && at[i + 1] == first_)
                pairs |= std::uint64_t {1} << i;
#endif
        return pairs;
    }

    char const* block_ = nullptr;
    char const* end_ = nullptr;
    char first_ = 0;
    char const* pairsFrom_ = nullptr;
    std::uint64_t pairs_ = 0;
};

}
