/*
 * Redirects the process's standard error at the descriptor level, so output from libraries is
 * caught too, and puts it back from a saved duplicate.
 */
#include "frontends/window/silenced_errors.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace frontends::window {

SilencedErrors::SilencedErrors() : saved_ {::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)}
{
    std::fflush(stderr);
    int const none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved duplicate there would be no way back, so standard error is then left alone.
    if (saved_ >= 0 && none >= 0)
        ::dup2(none, STDERR_FILENO);
    if (none >= 0)
        ::close(none);
}

SilencedErrors::~SilencedErrors()
{
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}
