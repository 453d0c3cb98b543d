#pragma once
#include <chrono>
#include <string>

#include "frontends/frontend.h"
#include "frontends/terminal/ending_signals.h"
#include "frontends/terminal/frame_painter.h"
#include "frontends/terminal/key_decoder.h"
#include "frontends/terminal/signal_pipe.h"
#include "frontends/terminal/terminal_codes.h"
#include "frontends/terminal/terminal_device.h"

namespace frontends::terminal {

// The picture in a text terminal, one terminal cell a text cell, centred in a
// larger terminal; keys from the terminal's input. Each wait first sends what
// changed since the last picture, then sleeps in poll until a byte or a
// signal comes (the only timeout is the short wait that tells ESC from an
// escape sequence). A terminal smaller than the picture shows a line naming
// the size needed and one saying how to leave; the keys typed meanwhile are
// dropped, except q, which ends the program.
// While a line is typed the terminal's own cursor stands where the next
// character goes; otherwise it is hidden. Ctrl-C, SIGTERM and a hang-up give
// the terminal back and end the program at once, whatever it is doing; the
// end of the input ends it like a used-up key source.
class TerminalFrontend final : public Frontend {
public:
    TerminalFrontend(int input, int output);
    TerminalFrontend(TerminalFrontend const&) = delete;
    TerminalFrontend& operator=(TerminalFrontend const&) = delete;
    ~TerminalFrontend() override;

    console::Key waitKey(console::Screen const& shown) override;
    console::Key waitTypedKey(console::Screen const& shown) override;
    // Leaves the last picture in the terminal with the cursor below it (a
    // blank picture leaves the terminal cleared) and gives the terminal back.
    void finish(console::Screen const& last) override;

private:
    void takeOver();
    void giveBack();
    void show(console::Screen const& screen);
    bool fits() const;
    int top() const;
    int left() const;
    void waitForBytes(console::Screen const& shown);
    void readBytes();
    void dropUnseenKeys();
    void answerSignal(int number, console::Screen const& shown);
    std::string typingCursor(console::Screen const& shown);
    void noteLeaving();
    std::string leavingBytes() const;
    void leavePicture();

    TerminalDevice device_;
    TerminalCodes codes_;
    FramePainter painter_ {codes_};
    SignalPipe signals_;
    EndingSignals ending_;
    KeyDecoder decoder_ {codes_.characters};
    TerminalSize size_;
    bool active_ = false;
    bool hungUp_ = false;
    // The terminal holds something other than the picture and is cleared first.
    bool stale_ = true;
    bool sizeMessageShown_ = false;
    // A line is being typed: each picture ends with the cursor shown where
    // its next character goes.
    bool typing_ = false;
    bool cursorShown_ = false;
    std::chrono::steady_clock::time_point lastByte_ {};
};

}
