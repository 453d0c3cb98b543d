/*
 * Repeats write until the descriptor has taken all bytes; an empty text succeeds without a call.
 */
#include "platform/write_all.h"

#include <cerrno>

#include <unistd.h>

#include "platform/interrupted.h"

namespace platform {

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t const written = retryOnInterrupt([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
        if (written < 0)
            return false;
        if (written == 0) {
            // Nothing taken and no reason given: the device takes no more.
            errno = EIO;
            return false;
        }
        // After a short write the rest goes next: of 10 bytes with 4 taken, 6 remain.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}
