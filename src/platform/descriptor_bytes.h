#pragma once
#include <memory>

#include "console/line_source.h"
#include "platform/file_descriptor.h"

namespace platform {

// The bytes of an open regular file from where it stands; a failed read
// throws FatalError with the system's message.
class DescriptorBytes final : public console::ByteSource {
public:
    explicit DescriptorBytes(FileDescriptor file) : file_ {std::move(file)} { }
    std::size_t read(std::span<char> into) override;

private:
    FileDescriptor file_;
};

// The lines of an open regular file.
inline console::LineSource linesOf(FileDescriptor file)
{
    return console::LineSource {std::make_unique<DescriptorBytes>(std::move(file))};
}

}
