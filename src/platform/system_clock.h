#pragma once
#include "console/clock.h"

namespace platform {

// The date of the system clock in local time.
class SystemClock final : public console::Clock {
public:
    std::string todayString() override;
};

}
