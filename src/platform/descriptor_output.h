#pragma once
#include <string>

#include "console/text_output.h"

namespace platform {

// Text to an open file descriptor, standard output or standard error,
// gathered and written in pieces of 64 KiB. Unlike an iostream it needs no
// locale set up at start, which is much of a short run's time. After a failed
// write the rest is dropped and flush answers false.
class DescriptorOutput final : public console::TextOutput {
public:
    explicit DescriptorOutput(int descriptor);
    DescriptorOutput(DescriptorOutput const&) = delete;
    DescriptorOutput& operator=(DescriptorOutput const&) = delete;
    // Writes what is held back; the descriptor stays open.
    ~DescriptorOutput() override;

    void write(std::string_view text) override;
    bool flush() override;

private:
    // Writes the bytes unless a write failed before.
    void send(std::string_view bytes);

    int descriptor_;
    std::string held_;
    bool failed_ = false;
};

}
