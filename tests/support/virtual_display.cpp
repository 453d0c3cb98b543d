/*
 * Starts Xvfb as a child process, learns its display number through a pipe, and ends and reaps it
 * in the destructor.
 */
#include "support/virtual_display.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

VirtualDisplay::VirtualDisplay()
{
    int ends[2];
    if (::pipe(ends) < 0)
        throw std::runtime_error {"no pipe for Xvfb"};
    server_ = ::fork();
    if (server_ == 0) {
        ::close(ends[0]);
        int const none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(none, 2);
        // This end of the pipe stays open across the exec, so the server can write to the same
        // descriptor number.
        std::string const displayFd = std::to_string(ends[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
            static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    // Xvfb writes the number it took, then a line end, once it accepts clients.
    std::string number;
    char digit;
    // Blocks until the server reports. If the exec fails, the child's exit closes the last write
    // end, read returns 0 and number stays empty.
    while (::read(ends[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    ::close(ends[0]);
    if (number.empty())
        throw std::runtime_error {"Xvfb did not start"};
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}

}
