#pragma once
#include <cerrno>

namespace platform {

// Calls a system call until a signal no longer interrupts it; the result is
// the call's last, negative with errno set on a failure other than EINTR.
template<typename Call>
auto retryOnInterrupt(Call const& call)
{
    for (;;) {
        auto const result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

}
