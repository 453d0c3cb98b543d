#pragma once
#include <optional>
#include <string_view>

#include <termios.h>

namespace frontends::terminal {

// The size of a terminal in rows and columns.
struct TerminalSize {
    int rows;
    int columns;
};

// The terminal's line settings: keys arrive one by one without echo, CR and LF
// as typed and Ctrl-S / Ctrl-Q as keys, while Ctrl-C and Ctrl-Z still raise
// their signals. The settings found at the start are given back by restore.
class TerminalDevice {
public:
    TerminalDevice(int input, int output);
    void enterKeyMode();
    void restore();

    // The size the output terminal has now.
    TerminalSize size() const;
    // Writes all the bytes; false when the terminal is gone.
    bool write(std::string_view bytes) const;

    int input() const { return input_; }
    int output() const { return output_; }
    // The line settings found at the start; null when the input is no terminal.
    termios const* original() const { return original_ ? &*original_ : nullptr; }

private:
    int input_;
    int output_;
    std::optional<termios> original_;
};

}
