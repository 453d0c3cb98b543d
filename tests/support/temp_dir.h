#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the TempDir goes.
class TempDir {
public:
    TempDir();
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;
    ~TempDir();

    std::filesystem::path const& path() const { return path_; }
    std::filesystem::path operator/(std::string const& name) const { return path_ / name; }

    void write(std::string const& name, std::string const& bytes) const;
    std::string read(std::string const& name) const;
    bool exists(std::string const& name) const;

private:
    std::filesystem::path path_;
};

// The names of what a directory holds, sorted.
std::vector<std::string> namesIn(std::filesystem::path const& directory);

}
