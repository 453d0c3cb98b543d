#pragma once
#include <string>

namespace platform {

// The whole content of a file named by the user, or of standard input for
// "-". A file that cannot be read throws FatalError with the system's message.
std::string readWholeInput(std::string const& name);

}
