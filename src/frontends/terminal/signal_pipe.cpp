#include "frontends/terminal/signal_pipe.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/interrupted.h"

namespace frontends::terminal {

namespace {

// The handler's only state: where it writes the signal's number.
int writeEnd = -1;

void noteSignal(int number)
{
    int const savedErrno = errno;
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
    sigemptyset(&action.sa_mask);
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

void SignalPipe::readCaught()
{
    unsigned char bytes[64];
    ssize_t got;
    while ((got = platform::retryOnInterrupt([&] { return ::read(readEnd_, bytes, sizeof bytes); })) > 0)
        read_.insert(read_.end(), bytes, bytes + got);
}

std::vector<int> SignalPipe::take()
{
    readCaught();
    std::vector<int> const signals = withoutCancelledStops(read_);
    read_.clear();
    return signals;
}

bool SignalPipe::takeContinue()
{
    readCaught();
    read_ = withoutCancelledStops(read_);
    auto const found = std::find(read_.begin(), read_.end(), SIGCONT);
    if (found == read_.end())
        return false;
    read_.erase(found);
    return true;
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
