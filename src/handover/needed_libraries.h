#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace handover {

// The libraries an ELF file names as needed (DT_NEEDED in its dynamic
// section), none for a static one; nullopt for a file that is no ELF.
std::optional<std::vector<std::string>> neededLibraries(std::filesystem::path const& file);

}
