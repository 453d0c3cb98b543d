// LAUNCH.DAT as any bytes: the list never holds more than the menu shows, and
// since every opening of the launcher writes the file back, loading what was
// written gives the same list again (after one rewrite, when a text held a
// quote the file form cannot keep).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/launch_list.h"

namespace {

// The file form puts every text between quotes, so a text read with a quote
// inside cannot be written back as it is.
bool hasQuote(launcher::LaunchList const& list)
{
    for (auto const& entry : list)
        for (auto const* text : {&entry.screenName, &entry.drive, &entry.directory, &entry.programFile})
            if (text->find('"') != std::string::npos)
                return true;
    return false;
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    std::string const content {reinterpret_cast<char const*>(bytes), size};
    launcher::LaunchList const list = launcher::launchListFrom(content);
    if (list.size() > launcher::maxLaunchEntries)
        std::abort();
    launcher::LaunchList const reloaded = launcher::launchListFrom(launcher::launchFileContent(list));
    if (launcher::launchListFrom(launcher::launchFileContent(reloaded)) != reloaded)
        std::abort();
    if (!hasQuote(list) && reloaded != list)
        std::abort();
    return 0;
}
