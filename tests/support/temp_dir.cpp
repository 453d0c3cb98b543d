/*
 * Makes a uniquely named directory for one test, gives access to the files in it by name, and
 * removes it all at the end.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "daywise-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error {"cannot make a temporary directory"};
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A test may have taken modes away from the directory; without the owner's rights its entries
    // could not be listed or removed. Errors go to ignored because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(std::string const& name, std::string const& bytes) const
{
    std::ofstream file {path_ / name, std::ios::binary};
    file << bytes;
}

std::string TempDir::read(std::string const& name) const
{
    std::ifstream file {path_ / name, std::ios::binary};
    std::ostringstream content;
    // A file that is empty or cannot be opened adds nothing here, so both read as an empty string.
    content << file.rdbuf();
    return content.str();
}

bool TempDir::exists(std::string const& name) const
{
    return std::filesystem::exists(path_ / name);
}

std::vector<std::string> namesIn(std::filesystem::path const& directory)
{
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator {directory})
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}
