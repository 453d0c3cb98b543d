#include "frontends/window/signal_watch.h"

#include <pthread.h>

namespace frontends::window {

namespace {

sigset_t watchedSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int const signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current { };
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&signals, signal);
    }
    return signals;
}

// The signal's own action, the end of the program, taken on this thread.
[[noreturn]] void endWith(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}

SignalWatch::SignalWatch(void (*wake)()) : wake_ {wake}, signals_ {watchedSignals()}
{
    // The watcher is born holding the signals, as sigwait needs.
    Held const held {*this, Waiting::No};
    watcher_ = std::thread {[this] { watch(); }};
}

SignalWatch::~SignalWatch()
{
    stopping_ = true;
    ::pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
}

void SignalWatch::watch()
{
    // SIGTERM sent to this thread also stops it, so it waits for SIGTERM even
    // when the program ignores it.
    sigset_t waitedFor = signals_;
    sigaddset(&waitedFor, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &waitedFor, nullptr);
    for (;;) {
        int signal = 0;
        if (::sigwait(&waitedFor, &signal) != 0)
            continue;
        if (stopping_)
            return;
        if (!sigismember(&signals_, signal))
            continue;
        if (!waiting_)
            endWith(signal);
        wake_();
    }
}

SignalWatch::Held::Held(SignalWatch& watch, Waiting waiting) : watch_ {watch}, wasWaiting_ {watch.waiting_}
{
    ::pthread_sigmask(SIG_BLOCK, &watch_.signals_, &previous_);
    watch_.waiting_ = waiting == Waiting::Yes;
}

SignalWatch::Held::~Held()
{
    watch_.waiting_ = wasWaiting_;
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}
