#pragma once
#include <memory>
#include <string>
#include <vector>

#include "console/files.h"
#include "platform/file_descriptor.h"

namespace platform {

// Lines of an open file through a fixed buffer: memory stays the same however
// large the file is (a single line longer than the buffer grows it).
class LineReader final : public console::LineSource {
public:
    explicit LineReader(FileDescriptor file);
    std::optional<std::string_view> nextLine() override;
    int descriptor() const { return file_.get(); }

private:
    bool refill();

    FileDescriptor file_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

}
