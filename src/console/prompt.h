#pragma once
#include <string>
#include <string_view>

#include "console/typing.h"

namespace console {

// The prompt and "? ", then one edited line read as a text item. A reply that
// is no single text item gets "Redo from start" and the question again.
std::string promptText(Typing typing, std::string_view prompt);

// The same for a number; an empty reply is 0.
float promptNumber(Typing typing, std::string_view prompt);

}
