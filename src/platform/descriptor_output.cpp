#include "platform/descriptor_output.h"

#include <cerrno>

#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t pieceSize = 64 * 1024;

}

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_ {descriptor} { held_.reserve(pieceSize); }

DescriptorOutput::~DescriptorOutput() { flush(); }

void DescriptorOutput::write(std::string_view text)
{
    if (held_.size() + text.size() > pieceSize)
        flush();
    if (text.size() >= pieceSize)
        writeAll(text);
    else
        held_ += text;
}

bool DescriptorOutput::flush()
{
    writeAll(held_);
    held_.clear();
    return !failed_;
}

void DescriptorOutput::writeAll(std::string_view bytes)
{
    while (!bytes.empty() && !failed_) {
        ssize_t const written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failed_ = true;
        else
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}
