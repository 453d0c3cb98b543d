/*
 * Reads a named file or standard input to its end into one string, without asking for a size
 * first, so a pipe works as a file does.
 */
#include "platform/whole_input.h"

#include <fcntl.h>

#include "platform/failure_message.h"
#include "platform/file_descriptor.h"
#include "platform/interrupted.h"

namespace platform {

namespace {

std::string readAll(int descriptor)
{
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t const got = retryOnInterrupt([&] { return ::read(descriptor, buffer, sizeof buffer); });
        if (got < 0)
            failWithErrno();
        // Only a read of zero bytes marks the end; one that fills part of the buffer does not.
        if (got == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

}

std::string readWholeInput(std::string const& name)
{
    if (name == "-")
        return readAll(STDIN_FILENO);
    FileDescriptor file {::open(name.c_str(), O_RDONLY | O_CLOEXEC)};
    if (!file.valid())
        failWithErrno();
    return readAll(file.get());
}

}
