#include "frontends/terminal/signal_pipe.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/interrupted.h"

namespace frontends::terminal {

namespace {

// The handler's only state: where it writes the signal's number, and how
// many continues it has caught.
int writeEnd = -1;
volatile std::sig_atomic_t continues = 0;

void noteSignal(int number)
{
    int const savedErrno = errno;
    if (number == SIGCONT)
        continues = continues + 1;
    unsigned char const byte = static_cast<unsigned char>(number);
    [[maybe_unused]] ssize_t const written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}

SignalPipe::SignalPipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) < 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    readEnd_ = ends[0];
    writeEnd = ends[1];
    struct sigaction action { };
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    // Each handler runs with the others held back, so the bytes come in the
    // order the signals were sent. Otherwise a continue sent right after a
    // stop can run its handler inside the stop's, and its byte comes first.
    sigemptyset(&action.sa_mask);
    for (int const number : caught)
        sigaddset(&action.sa_mask, number);
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &action, &previous_[i]);
}

SignalPipe::~SignalPipe()
{
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &previous_[i], nullptr);
    ::close(writeEnd);
    ::close(readEnd_);
    writeEnd = -1;
}

std::vector<int> SignalPipe::take()
{
    // Counted before the pipe is read: a continue caught in between is both
    // in what is read and counted as after the take, which only spares a stop.
    continuesAtTake_ = continues;
    std::vector<int> signals;
    unsigned char bytes[64];
    ssize_t got;
    while ((got = platform::retryOnInterrupt([&] { return ::read(readEnd_, bytes, sizeof bytes); })) > 0)
        signals.insert(signals.end(), bytes, bytes + got);
    return withoutCancelledStops(signals);
}

bool SignalPipe::continuedSinceTake() const
{
    return continues != continuesAtTake_;
}

std::vector<int> withoutCancelledStops(std::vector<int> const& caught)
{
    std::vector<int> kept;
    for (std::size_t at = 0; at < caught.size(); ++at)
        if (caught[at] != SIGTSTP || std::find(caught.begin() + at + 1, caught.end(), SIGCONT) == caught.end())
            kept.push_back(caught[at]);
    return kept;
}

}
