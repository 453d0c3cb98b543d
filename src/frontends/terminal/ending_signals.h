#pragma once
#include <csignal>
#include <string_view>

#include <termios.h>

namespace frontends::terminal {

// Ends the program at once on an interrupt, a request to end or a hang-up,
// whatever it is doing (a long read, a blocked open): the handler gives the
// terminal back first, while it is taken (it writes the bytes that leave the
// picture and show the cursor and puts back the line settings found at the
// start, all async-signal-safe), then raises the signal again with its default
// action. Files stay whole, since they change only by renaming a complete
// temporary. The handlers are removed again when the object goes. One at a
// time.
class EndingSignals {
public:
    EndingSignals();
    EndingSignals(EndingSignals const&) = delete;
    EndingSignals& operator=(EndingSignals const&) = delete;
    ~EndingSignals();

    // The terminal is taken: on a signal, the bytes are written to the output
    // and the settings put back on the input (none when settings is null).
    void taken(int input, termios const* settings, int output, std::string_view leaving);
    // The terminal is given back: a signal only ends the program.
    void givenBack();

    static constexpr int caught[] = {SIGINT, SIGTERM, SIGHUP};

private:
    struct sigaction previous_[std::size(caught)] {};
};

}
