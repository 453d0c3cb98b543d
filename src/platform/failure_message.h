#pragma once
#include <string>

namespace platform {

// The system's message for an operating-system error number.
std::string failureMessage(int errorNumber);

// Throws FatalError with the message for the current errno.
[[noreturn]] void failWithErrno();

}
