#pragma once
#include <cstdint>
#include <string_view>

namespace syncing {

// FNV-1a, 64 bits: a stable fingerprint of bytes, added piece by piece.
class Fingerprint {
public:
    void add(std::string_view bytes)
    {
        for (char const byte : bytes)
            hash_ = (hash_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

inline std::uint64_t fingerprintOf(std::string_view bytes)
{
    Fingerprint fingerprint;
    fingerprint.add(bytes);
    return fingerprint.value();
}

}
