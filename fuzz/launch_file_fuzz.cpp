// LAUNCH.DAT as any bytes, read through the real file reader: the list never
// holds more than the menu shows, and what is written back loads as the same
// list again and counts as understood (after one rewrite, when a text held a
// quote the file form cannot keep).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/launch_list.h"
#include "platform/posix_files.h"
#include "support/scratch_dir.h"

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

launcher::LaunchFileReading readBack(std::string_view content)
{
    testing_support::ScratchDir const& dir = testing_support::ScratchDir::instance();
    dir.clear();
    dir.write(launcher::launchFileName, content);
    platform::PosixFiles files {dir.path()};
    return launcher::readLaunchFile(*files.readLines(launcher::launchFileName));
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    launcher::LaunchList const list = readBack({reinterpret_cast<char const*>(bytes), size}).list;
    if (list.size() > launcher::maxLaunchEntries)
        std::abort();
    launcher::LaunchList const reloaded = readBack(launcher::launchFileContent(list)).list;
    launcher::LaunchFileReading const again = readBack(launcher::launchFileContent(reloaded));
    if (again.list != reloaded || !again.understood)
        std::abort();
    if (!hasQuote(list) && reloaded != list)
        std::abort();
    return 0;
}
