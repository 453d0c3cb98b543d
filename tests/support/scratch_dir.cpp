/*
 * Keeps one directory for the whole process, made at the first call of instance and removed when
 * static objects are destroyed at a normal exit. Files are written and read in binary, so bytes
 * come back as they went in.
 */
#include "support/scratch_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testing_support {

namespace {

std::string makeDirectory()
{
    std::string const base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/daywise-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

}

ScratchDir& ScratchDir::instance()
{
    static ScratchDir dir;
    return dir;
}

ScratchDir::ScratchDir() : path_ {makeDirectory()}
{
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::clear() const
{
    // Only the entries go; the directory stays, so path_ remains valid for the next input.
    for (auto const& entry : std::filesystem::directory_iterator {path_})
        std::filesystem::remove_all(entry.path());
}

void ScratchDir::write(std::string const& name, std::string_view bytes) const
{
    std::ofstream file {path_ + "/" + name, std::ios::binary};
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchDir::read(std::string const& name) const
{
    std::ifstream file {path_ + "/" + name, std::ios::binary};
    return {std::istreambuf_iterator<char> {file}, std::istreambuf_iterator<char> {}};
}

std::string ScratchDir::listing() const
{
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator {path_})
        names.push_back(entry.path().filename().string());
    // The iterator promises no order; sorting makes two listings comparable.
    std::sort(names.begin(), names.end());
    std::string text;
    for (auto const& name : names)
        text += name + "\n";
    return text;
}

}
