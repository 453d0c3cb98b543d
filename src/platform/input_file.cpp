#include "platform/input_file.h"

#include <fcntl.h>

#include "platform/failure_message.h"
#include "platform/interrupted.h"

namespace platform {

InputFile::InputFile(std::string const& name)
{
    if (name == "-")
        return;
    // Without O_NONBLOCK, opening a FIFO waits until something opens it for
    // writing, for ever when nothing does. Reads wait again once it is open.
    opened_ = FileDescriptor {::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (!opened_.valid())
        failWithErrno();
    int const flags = ::fcntl(opened_.get(), F_GETFL);
    if (flags < 0 || ::fcntl(opened_.get(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        failWithErrno();
    descriptor_ = opened_.get();
}

std::size_t InputFile::read(std::span<char> buffer)
{
    ssize_t const got = retryOnInterrupt([&] { return ::read(descriptor_, buffer.data(), buffer.size()); });
    if (got < 0)
        failWithErrno();
    return static_cast<std::size_t>(got);
}

}
