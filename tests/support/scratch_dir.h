#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// One directory for the whole fuzzing process, on a memory file system when
// there is one, so that the many small writes of each input cost little. It
// is emptied before each input and removed when the process ends.
class ScratchDir {
public:
    static ScratchDir& instance();

    std::string const& path() const { return path_; }
    void clear() const;
    void write(std::string const& name, std::string_view bytes) const;
    std::string read(std::string const& name) const;
    // Names of what the directory holds, sorted.
    std::string listing() const;

private:
    ScratchDir();
    ~ScratchDir();

    std::string path_;
};

}
