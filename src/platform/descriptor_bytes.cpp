#include "platform/descriptor_bytes.h"

#include "platform/failure_message.h"
#include "platform/interrupted.h"

namespace platform {

std::size_t DescriptorBytes::read(std::span<char> into)
{
    // A regular file gives less than asked only at its end.
    ssize_t const got = retryOnInterrupt([&] { return ::read(file_.get(), into.data(), into.size()); });
    if (got < 0)
        failWithErrno();
    return static_cast<std::size_t>(got);
}

}
