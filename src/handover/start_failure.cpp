#include "handover/start_failure.h"

namespace handover {

namespace {

// A file name is outside text: its control bytes (C0 and DEL) are shown as
// "?" instead of reaching the terminal as commands.
std::string withControlCharactersShown(std::string_view text)
{
    std::string shown {text};
    for (char& character : shown)
        if (auto const byte = static_cast<unsigned char>(character); byte < 32 || byte == 127)
            character = '?';
    return shown;
}

}

std::string startFailureLine(std::string_view located, std::string_view message)
{
    return "daywise: " + withControlCharactersShown(located) + ": " + std::string {message} + "\n";
}

}
