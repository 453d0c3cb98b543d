/*
 * Reads a whole file, rewrites its line ends and puts the result in an anonymous memory file,
 * whose open descriptor the caller then owns. A failed step throws and leaves no memory file open.
 */
#include "handover/line_ended_copy.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/failure_message.h"
#include "platform/write_all.h"

namespace handover {

namespace {

std::string withLinuxLineEnds(std::string const& text)
{
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            converted += text[i];
            continue;
        }
        converted += '\n';
        // The LF of a CR LF pair is skipped, or it would count as a second line end: CR LF CR
        // gives two LFs, not three.
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return converted;
}

std::string wholeFile(std::filesystem::path const& file)
{
    std::ifstream in {file, std::ios::binary};
    if (!in)
        platform::failWithErrno();
    return {std::istreambuf_iterator<char> {in}, std::istreambuf_iterator<char> {}};
}

}

int lineEndedCopy(std::filesystem::path const& file)
{
    std::string const copy = withLinuxLineEnds(wholeFile(file));
    // Without MFD_CLOEXEC the descriptor survives execv; without MFD_ALLOW_SEALING the seals below
    // would be refused.
    int const descriptor = ::memfd_create("batch file", MFD_ALLOW_SEALING);
    if (descriptor < 0)
        platform::failWithErrno();
    // The seals must follow the write, which F_SEAL_WRITE and F_SEAL_GROW would block.
    if (!platform::writeAll(descriptor, copy)
        || ::fcntl(descriptor, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) < 0) {
        // close may overwrite errno, and the message is made from it.
        int const failure = errno;
        ::close(descriptor);
        errno = failure;
        platform::failWithErrno();
    }
    return descriptor;
}

}
