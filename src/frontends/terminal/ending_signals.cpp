#include "frontends/terminal/ending_signals.h"

#include <algorithm>
#include <atomic>

#include <unistd.h>

#include "platform/write_all.h"

namespace frontends::terminal {

namespace {

// What the handler gives back: two copies, so that the one it reads is never
// the one being written.
struct Giving {
    int input = -1;
    termios settings {};
    bool hasSettings = false;
    int output = -1;
    char bytes[256] {};
    std::size_t size = 0;
};

Giving givings[2];
// The copy in force, -1 while the terminal is not taken.
volatile std::sig_atomic_t inForce = -1;

void endProgram(int number)
{
    int const at = inForce;
    if (at >= 0) {
        Giving const& giving = givings[at];
        platform::writeAll(giving.output, {giving.bytes, giving.size});
        if (giving.hasSettings)
            ::tcsetattr(giving.input, TCSADRAIN, &giving.settings);
    }
    // The signal is blocked while its handler runs: it ends the program as
    // soon as the handler returns.
    struct sigaction standard { };
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(number, &standard, nullptr);
    ::raise(number);
}

}

EndingSignals::EndingSignals()
{
    struct sigaction action { };
    action.sa_handler = endProgram;
    sigemptyset(&action.sa_mask);
    for (int number : caught)
        sigaddset(&action.sa_mask, number);
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &action, &previous_[i]);
}

EndingSignals::~EndingSignals()
{
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &previous_[i], nullptr);
    inForce = -1;
}

void EndingSignals::taken(int input, termios const* settings, int output, std::string_view leaving)
{
    int const next = inForce == 0 ? 1 : 0;
    Giving& giving = givings[next];
    giving.input = input;
    giving.hasSettings = settings != nullptr;
    if (settings)
        giving.settings = *settings;
    giving.output = output;
    // Bytes that do not fit (they never come near) are left out rather than cut.
    giving.size = leaving.size() <= sizeof giving.bytes ? leaving.size() : 0;
    std::copy_n(leaving.begin(), giving.size, giving.bytes);
    std::atomic_signal_fence(std::memory_order_release);
    inForce = next;
}

void EndingSignals::givenBack()
{
    inForce = -1;
}

}
