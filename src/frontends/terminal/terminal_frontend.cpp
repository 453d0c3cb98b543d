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

// The keys the size message offers: they end the program.
bool isLeavingKey(console::Key const& key)
{
    return key == "q" || key == "Q";
}

// A line of the size message, cut to the terminal's width less one column, so
// that it never wraps or scrolls.
std::string fitted(std::string line, TerminalSize size)
{
    line.resize(std::min<std::size_t>(line.size(), static_cast<std::size_t>(std::max(size.columns - 1, 0))));
    return line;
}

std::string sizeMessage(TerminalSize size, TerminalCodes const& codes)
{
    std::string const needs = "daywise needs a terminal of 80 x 43; this one is " + std::to_string(size.columns) + " x "
        + std::to_string(size.rows);
    std::string bytes = fitted(needs, size);
    if (size.rows > 1)
        bytes += codes.moveTo(1, 0) + fitted("Ctrl-C or q ends it; daywise --window opens a window", size);
    return bytes;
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
    : device_ {input, output},
      codes_ {terminfoCodes(output)},
      size_ {device_.size()}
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
    cursorShown_ = false;
    active_ = true;
    stale_ = true;
    noteLeaving();
}

void TerminalFrontend::giveBack()
{
    ending_.givenBack();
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
            bytes = codes_.reset + codes_.clear + sizeMessage(size_, codes_);
        sizeMessageShown_ = true;
        if (cursorShown_)
            bytes += codes_.hideCursor;
        cursorShown_ = false;
        stale_ = true;
        if (!bytes.empty())
            device_.write(bytes);
        return;
    }
    if (stale_) {
        bytes = codes_.reset + codes_.clear;
        painter_.forget();
        stale_ = false;
        sizeMessageShown_ = false;
    }
    bytes += painter_.paint(screen, top(), left());
    if (typing_) {
        bytes += typingCursor(screen);
    } else if (cursorShown_) {
        // Hidden with the first picture after the line, not after each key,
        // so typing neither flickers nor costs a write a key.
        bytes += codes_.hideCursor;
        cursorShown_ = false;
    }
    device_.write(bytes);
}

// The terminal's cursor in the cell where the next character of the line goes:
// past the end of a row that is column 1 of the next row, or on the last row,
// which scrolls first, its last column.
std::string TerminalFrontend::typingCursor(Screen const& shown)
{
    console::TextPos at = shown.cursor();
    if (at.column > Screen::columns)
        at = at.row < Screen::rows ? console::TextPos {at.row + 1, 1} : console::TextPos {at.row, Screen::columns};
    std::string bytes = painter_.placeCursor(at);
    if (!cursorShown_)
        bytes += codes_.showCursor;
    cursorShown_ = true;
    return bytes;
}

console::Key TerminalFrontend::waitKey(Screen const& shown)
{
    show(shown);
    for (;;) {
        if (!fits())
            dropUnseenKeys();
        else if (auto key = decoder_.take())
            return *key;
        waitForBytes(shown);
    }
}

console::Key TerminalFrontend::waitTypedKey(Screen const& shown)
{
    typing_ = true;
    console::Key const key = waitKey(shown);
    typing_ = false;
    return key;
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
    // The bytes first: those that came before a resize was answered were
    // typed while the picture could not be seen.
    if (waits[1].revents & (POLLIN | POLLHUP | POLLERR))
        readBytes();
    if (!fits())
        dropUnseenKeys();
    if (waits[0].revents & POLLIN)
        for (int number : signals_.take())
            answerSignal(number, shown);
}

// While the picture cannot be shown no key acts on it unseen: each is dropped
// as it is decoded, so nothing piles up whatever arrives, except the key the
// size message offers to end the program.
void TerminalFrontend::dropUnseenKeys()
{
    while (auto key = decoder_.take())
        if (isLeavingKey(*key))
            throw console::InputEnded {};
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
        noteLeaving();
        stale_ = true;
        show(shown);
        break;
    case SIGTSTP:
        leavePicture();
        giveBack();
        // A continue that came meanwhile cancels the stop; its byte is
        // answered with the next signals taken.
        if (!signals_.continuedSinceTake())
            ::raise(SIGSTOP);
        break;
    case SIGCONT:
        // Back from a stop: the terminal was someone else's meanwhile.
        size_ = device_.size();
        // takeOver notes what an ending signal writes; otherwise the size
        // may have changed it.
        if (!active_)
            takeOver();
        else
            noteLeaving();
        stale_ = true;
        show(shown);
        break;
    default: break;
    }
}

// What a signal that ends the program writes: CAN ends any sequence cut short
// by the signal, then the picture is left and the cursor shown.
void TerminalFrontend::noteLeaving()
{
    ending_.taken(device_.input(), device_.original(), device_.output(), "\x18" + leavingBytes() + codes_.showCursor);
}

// The bytes that leave the cursor on the line below the picture (that scrolls
// a terminal the picture fills), or clear a terminal too small for it.
std::string TerminalFrontend::leavingBytes() const
{
    if (!fits())
        return codes_.reset + codes_.clear;
    int const below = top() + Screen::rows;
    if (below < size_.rows)
        return codes_.reset + codes_.moveTo(below, 0);
    return codes_.reset + codes_.moveTo(size_.rows - 1, 0) + "\r\n";
}

void TerminalFrontend::leavePicture()
{
    device_.write(leavingBytes());
}

void TerminalFrontend::finish(Screen const& last)
{
    if (!active_)
        return;
    typing_ = false;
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
