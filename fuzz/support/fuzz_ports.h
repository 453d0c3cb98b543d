#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/fatal_error.h"
#include "console/keys.h"
#include "console/programs.h"
#include "frontends/headless/key_bytes.h"

namespace fuzzing {

// Keys from fuzz bytes, decoded as the headless front end decodes standard
// input; InputEnded once the bytes are used up.
class ByteKeys final : public console::KeySource {
public:
    explicit ByteKeys(std::string_view bytes) : bytes_ {bytes} { }

    console::Key waitKey(console::Screen const&) override
    {
        while (next_ < bytes_.size())
            if (auto key = decoder_.feed(static_cast<unsigned char>(bytes_[next_++])))
                return *key;
        throw console::InputEnded {};
    }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    frontends::headless::KeyBytes decoder_;
};

class DateClock final : public console::Clock {
public:
    explicit DateClock(std::string date) : date_ {std::move(date)} { }
    std::string todayString() override { return date_; }

private:
    std::string date_;
};

// Runs nothing: a fuzzed launcher entry must never start a program of the
// machine. Every request fails as a missing program file would.
class RefusingPrograms final : public console::Programs {
public:
    std::string runCommand(std::string const&) override { return {}; }
    std::string selectDrive(std::string const&) override { return {}; }
    std::string changeDirectory(std::string const&) override { return {}; }
    std::string locateProgram(std::string const&) override
    {
        throw console::FatalError {console::failure::fileNotFound};
    }
    void startProgram(std::string const&) override { throw console::FatalError {console::failure::fileNotFound}; }
};

}
