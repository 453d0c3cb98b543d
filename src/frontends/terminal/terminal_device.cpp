/*
 * Saves the input's line settings on construction, switches them for reading single keys and puts
 * them back; when the input is no terminal, both switches do nothing.
 */
#include "frontends/terminal/terminal_device.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/write_all.h"

namespace frontends::terminal {

TerminalDevice::TerminalDevice(int input, int output) : input_ {input}, output_ {output}
{
    termios settings;
    if (::tcgetattr(input_, &settings) == 0)
        original_ = settings;
}

void TerminalDevice::enterKeyMode()
{
    if (!original_)
        return;
    termios settings = *original_;
    settings.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    settings.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
    // Without ICANON these two make a read block until at least one byte is there, with no time
    // limit.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(input_, TCSANOW, &settings);
}

void TerminalDevice::restore()
{
    if (original_)
        ::tcsetattr(input_, TCSADRAIN, &*original_);
}

TerminalSize TerminalDevice::size() const
{
    winsize window {};
    // A size of zero counts as unknown too, giving 24 x 80.
    if (::ioctl(output_, TIOCGWINSZ, &window) < 0 || window.ws_row == 0 || window.ws_col == 0)
        return {24, 80};
    return {window.ws_row, window.ws_col};
}

bool TerminalDevice::write(std::string_view bytes) const
{
    return platform::writeAll(output_, bytes);
}

}
