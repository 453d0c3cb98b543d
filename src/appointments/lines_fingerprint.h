#pragma once
#include <cstdint>
#include <string_view>

namespace appointments {

// A 64-bit fingerprint of lines, each taken with a line end after it
// (FNV-1a). It stays the same from one run and one machine to the next, so
// an erase can tell that the appointment it is about to remove is the one
// it listed, and an exported appointment keeps its identity.
class LinesFingerprint {
public:
    void add(std::string_view line)
    {
        for (char const character : line)
            mix(static_cast<unsigned char>(character));
        mix('\n');
    }

    std::uint64_t value() const { return value_; }

private:
    void mix(unsigned char byte) { value_ = (value_ ^ byte) * 1099511628211u; }

    std::uint64_t value_ = 14695981039346656037u;
};

}
