#pragma once
#include <string_view>

namespace platform {

// Writes every byte to the descriptor, a piece at a time if it takes them so.
// False when a write fails; errno then tells why. It calls nothing but write,
// so a signal handler may use it.
bool writeAll(int descriptor, std::string_view bytes);

}
