#pragma once
#include <string>

#include <sys/types.h>

namespace testing_support {

// An X server of its own, Xvfb with no window manager, for the life of the
// object. name() is the DISPLAY to open it by (":N").
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(VirtualDisplay const&) = delete;
    VirtualDisplay& operator=(VirtualDisplay const&) = delete;

    std::string const& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

}
