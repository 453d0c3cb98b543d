#include "frontends/terminal/terminal_frontend.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace frontends::terminal {

namespace {

using console::Screen;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::string sizeMessage(TerminalSize size)
{
    std::string message = "daywise needs a terminal of 80 x 43; this one is " + std::to_string(size.columns) + " x "
        + std::to_string(size.rows);
    message.resize(std::min<std::size_t>(message.size(), static_cast<std::size_t>(std::max(size.columns - 1, 0))));
    return message;
}

bool isBlank(Screen const& screen)
{
    for (int row = 1; row <= Screen::rows; ++row)
        for (int column = 1; column <= Screen::columns; ++column)
            if (screen.cell({row, column}).character != ' ')
                return false;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (screen.pixel({x, y}) != 0)
                return false;
    return true;
}

}

TerminalFrontend::TerminalFrontend(int input, int output)
    : device_ {input, output}, codes_ {terminfoCodes(output)}, size_ {device_.size()}
{
    takeOver();
}

TerminalFrontend::~TerminalFrontend()
{
    if (active_)
        giveBack();
}

void TerminalFrontend::takeOver()
{
    device_.enterKeyMode();
    device_.write(codes_.hideCursor);
    active_ = true;
    stale_ = true;
}

void TerminalFrontend::giveBack()
{
    device_.write(codes_.reset + codes_.showCursor);
    device_.restore();
    active_ = false;
}

bool TerminalFrontend::fits() const
{
    return size_.rows >= Screen::rows && size_.columns >= Screen::columns;
}

int TerminalFrontend::top() const
{
    return (size_.rows - Screen::rows) / 2;
}

int TerminalFrontend::left() const
{
    return (size_.columns - Screen::columns) / 2;
}

void TerminalFrontend::show(Screen const& screen)
{
    std::string bytes;
    if (!fits()) {
        if (!sizeMessageShown_)
            device_.write(codes_.reset + codes_.clear + sizeMessage(size_));
        sizeMessageShown_ = true;
        stale_ = true;
        return;
    }
    if (stale_) {
        bytes = codes_.reset + codes_.clear;
        painter_.forget();
        stale_ = false;
        sizeMessageShown_ = false;
    }
    bytes += painter_.paint(screen, top(), left());
    device_.write(bytes);
}

console::Key TerminalFrontend::waitKey(Screen const& shown)
{
    show(shown);
    for (;;) {
        if (fits())
            if (auto key = decoder_.take())
                return *key;
        waitForBytes(shown);
    }
}

void TerminalFrontend::waitForBytes(Screen const& shown)
{
    int timeout = -1;
    if (decoder_.waiting()) {
        auto const quiet = std::chrono::duration_cast<milliseconds>(steady_clock::now() - lastByte_);
        timeout = static_cast<int>(std::max<milliseconds::rep>((KeyDecoder::escapeWait - quiet).count(), 0));
    }
    pollfd waits[2] = {{signals_.readEnd(), POLLIN, 0}, {device_.input(), POLLIN, 0}};
    int const ready = ::poll(waits, 2, timeout);
    if (ready < 0)
        return;
    if (ready == 0)
        decoder_.idle(std::chrono::duration_cast<milliseconds>(steady_clock::now() - lastByte_));
    if (waits[0].revents & POLLIN)
        for (int number : signals_.take())
            answerSignal(number, shown);
    if (waits[1].revents & (POLLIN | POLLHUP | POLLERR))
        readBytes();
}

void TerminalFrontend::readBytes()
{
    unsigned char bytes[4096];
    ssize_t const got = ::read(device_.input(), bytes, sizeof bytes);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (got <= 0) {
        hungUp_ = true;
        throw console::InputEnded {};
    }
    for (ssize_t i = 0; i < got; ++i)
        decoder_.feed(bytes[i]);
    lastByte_ = steady_clock::now();
}

void TerminalFrontend::answerSignal(int number, Screen const& shown)
{
    switch (number) {
    case SIGWINCH:
        size_ = device_.size();
        stale_ = true;
        show(shown);
        break;
    case SIGHUP:
        hungUp_ = true;
        throw console::InputEnded {};
    case SIGTSTP:
        leavePicture();
        giveBack();
        ::raise(SIGSTOP);
        break;
    case SIGCONT:
        // Back from a stop: the terminal was someone else's meanwhile.
        if (!active_)
            takeOver();
        size_ = device_.size();
        stale_ = true;
        show(shown);
        break;
    default:
        leavePicture();
        giveBack();
        ::signal(number, SIG_DFL);
        ::raise(number);
        break;
    }
}

void TerminalFrontend::leavePicture()
{
    if (!fits()) {
        device_.write(codes_.reset + codes_.clear);
        return;
    }
    int const below = top() + Screen::rows;
    if (below < size_.rows)
        device_.write(codes_.reset + codes_.moveTo(below, 0));
    else
        device_.write(codes_.reset + codes_.moveTo(size_.rows - 1, 0) + "\r\n");
}

void TerminalFrontend::finish(Screen const& last)
{
    if (!active_)
        return;
    if (!hungUp_) {
        if (isBlank(last)) {
            device_.write(codes_.reset + codes_.clear);
        } else {
            show(last);
            leavePicture();
        }
    }
    giveBack();
}

}
