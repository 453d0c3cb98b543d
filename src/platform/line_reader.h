#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "platform/file_descriptor.h"

namespace platform {

// Lines of an open file through a fixed buffer: memory stays the same however
// large the file is and however long its lines are. A line longer than
// longestLine comes back as its first longestLine bytes; the rest of it is
// passed over.
class LineReader final : public console::LineSource {
public:
    static constexpr std::size_t longestLine = 16 * 1024;

    explicit LineReader(FileDescriptor file);
    std::optional<std::string_view> nextLine() override;
    // Jumps from one `first` at a line start to the next without splitting the
    // lines between, which is what makes a scan for header lines fast.
    std::optional<std::string_view> nextLineStartingWith(
        char first, std::function<bool(std::string_view line)> const& wanted) override;

    // The position in the file of a line this reader has just given.
    std::uint64_t offsetOf(std::string_view line) const
    {
        return bufferOffset_ + static_cast<std::uint64_t>(line.data() - buffer_.data());
    }

private:
    std::optional<std::string_view> lineAt(char const* at);
    // After nextLine gave the head of a longer line: passes over the rest of
    // that line and its line end.
    void skipRest();
    // Reads more after the unread bytes; false at the end of the file.
    bool refill();
    std::size_t unread() const { return end_ - start_; }

    FileDescriptor file_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    // The position in the file of buffer_[0].
    std::uint64_t bufferOffset_ = 0;
    // The last line given was cut; its rest stands at start_.
    bool restPending_ = false;
};

}
