#pragma once
#include <optional>
#include <string>

#include "frontends/frontend.h"
#include "frontends/headless/key_bytes.h"

namespace frontends::headless {

// The files a headless run writes when it ends.
struct PictureFiles {
    std::optional<std::string> dump;
    std::optional<std::string> pixels;
    std::optional<std::string> png;
};

// No display: keys come from standard input, one byte a key (0 and a scan code
// for an extended key); when the input is used up the run ends and the picture
// goes to the files asked for, or its text rows to standard output.
class HeadlessFrontend final : public Frontend {
public:
    HeadlessFrontend(int input, PictureFiles files);
    console::Key waitKey(console::Screen const& shown) override;
    void finish(console::Screen const& last) override;

private:
    std::optional<unsigned char> nextByte();

    int input_;
    PictureFiles files_;
    KeyBytes decoder_;
    unsigned char buffer_[4096] {};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

}
