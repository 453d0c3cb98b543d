#pragma once
#include <string>

namespace console {

// The system clock's date in local time.
class Clock {
public:
    virtual ~Clock() = default;
    // Ten characters "mm-dd-yyyy": the 5th of March 1994 is "03-05-1994".
    virtual std::string todayString() = 0;
};

}
