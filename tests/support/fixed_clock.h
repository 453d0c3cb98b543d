#pragma once
#include <string>

#include "console/clock.h"

namespace testing_support {

// A clock that always reads the same date, "mm-dd-yyyy".
class FixedClock final : public console::Clock {
public:
    explicit FixedClock(std::string date) : date_ {std::move(date)} { }
    std::string todayString() override { return date_; }
    void set(std::string date) { date_ = std::move(date); }

private:
    std::string date_;
};

}
