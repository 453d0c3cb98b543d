#pragma once
#include <csignal>
#include <vector>

namespace frontends::terminal {

// Turns the signals a terminal program answers and goes on (a resize, a stop
// and a continue) into bytes on a pipe, so that the key wait wakes up for them
// and they are handled there, between two screens. The handlers are removed
// again when the pipe goes. One at a time.
class SignalPipe {
public:
    SignalPipe();
    SignalPipe(SignalPipe const&) = delete;
    SignalPipe& operator=(SignalPipe const&) = delete;
    ~SignalPipe();

    // The end to wait on: readable while a signal waits to be taken.
    int readEnd() const { return readEnd_; }
    // The signals caught since the last call, in the order they came.
    std::vector<int> take();

    static constexpr int caught[] = {SIGWINCH, SIGTSTP, SIGCONT};

private:
    int readEnd_ = -1;
    struct sigaction previous_[std::size(caught)] {};
};

}
