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
    // The signals caught since the last call, in the order they came, less
    // each stop that a continue caught after it cancels.
    std::vector<int> take();
    // Takes a continue caught since the last take, if one came: true then.
    // The other signals wait for take.
    bool takeContinue();

    static constexpr int caught[] = {SIGWINCH, SIGTSTP, SIGCONT};

private:
    void readCaught();

    int readEnd_ = -1;
    // Caught and read from the pipe, not yet taken.
    std::vector<int> read_;
    struct sigaction previous_[std::size(caught)] {};
};

// The signals of a list, in order, less each SIGTSTP that a SIGCONT later in
// the list cancels: a stop not yet acted on when its continue comes never
// stops the program.
std::vector<int> withoutCancelledStops(std::vector<int> const& caught);

}
