#pragma once
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace console {

// The bytes of a file or a buffer, read once from its start in order.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Puts the next bytes into `into` and gives how many; 0 at the end. Less
    // than asked only at the end, as a regular file gives them, so the reader
    // asks no more after a short read.
    virtual std::size_t read(std::span<char> into) = 0;
};

// Bytes held in memory, which must outlive the source.
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : rest_ {bytes} { }

    std::size_t read(std::span<char> into) override
    {
        std::size_t const count = std::min(into.size(), rest_.size());
        std::copy_n(rest_.data(), count, into.data());
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
};

}
