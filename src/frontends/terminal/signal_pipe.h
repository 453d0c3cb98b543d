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
    // Whether a continue has been caught since the last take. Asked just
    // before the program stops itself for a stop it took: the continue that
    // cancels that stop may already have come (its byte waits for the next
    // take), and a stop after it would never end. The answer is read from a
    // count the handler keeps, so that next to no time lies between it and
    // the stop.
    bool continuedSinceTake() const;

    static constexpr int caught[] = {SIGWINCH, SIGTSTP, SIGCONT};

private:
    int readEnd_ = -1;
    // The count of continues caught when the signals were last taken.
    int continuesAtTake_ = 0;
    struct sigaction previous_[std::size(caught)] {};
};

// The signals of a list, in order, less each SIGTSTP that a SIGCONT later in
// the list cancels: a stop not yet acted on when its continue comes never
// stops the program.
std::vector<int> withoutCancelledStops(std::vector<int> const& caught);

}
