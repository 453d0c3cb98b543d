#pragma once
#include <atomic>
#include <csignal>
#include <thread>

namespace frontends::window {

// Takes SIGINT, SIGTERM and SIGHUP (those not ignored when it starts) on a
// thread of its own, which waits for them in sigwait. A thread that holds the
// signals (a Held object) leaves them to that watcher: SDL's threads, started
// while the window opens, so hold them for good. A signal that comes while the
// holder waits for events wakes it (the wake function is called); at any other
// time it ends the program at once, as it would without a window.
class SignalWatch {
public:
    explicit SignalWatch(void (*wake)());
    ~SignalWatch();
    SignalWatch(SignalWatch const&) = delete;
    SignalWatch& operator=(SignalWatch const&) = delete;

    enum class Waiting { No, Yes };

    // The signals held in the calling thread for as long as the object lives.
    class Held {
    public:
        Held(SignalWatch& watch, Waiting waiting);
        ~Held();
        Held(Held const&) = delete;
        Held& operator=(Held const&) = delete;

    private:
        SignalWatch& watch_;
        sigset_t previous_;
        bool wasWaiting_;
    };

private:
    void watch();

    void (*wake_)();
    sigset_t signals_;
    std::atomic<bool> waiting_ = false;
    std::atomic<bool> stopping_ = false;
    std::thread watcher_;
};

}
