#pragma once
#include <string_view>

namespace console {

// Where a printout's text goes, piece by piece.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    virtual void write(std::string_view text) = 0;
    // Hands on whatever is held back; false when anything written so far has
    // not arrived.
    virtual bool flush() = 0;
};

}
