#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/typing.h"

namespace console {

// The prompt and "? ", then one edited line read as a text item. A reply that
// is no single text item gets "Redo from start" and the question again.
std::string promptText(Typing typing, std::string_view prompt);

// The same, but ESC on an empty reply leaves the question: nullopt.
std::optional<std::string> promptTextOrLeave(Typing typing, std::string_view prompt);

// The same for a number; an empty reply is 0.
float promptNumber(Typing typing, std::string_view prompt);

// Asks one question at the cursor: `ask` prompts and gives the answer. A
// reply running past the row's end, a "Redo from start" and the question
// asked again below it write over the rows around the question, or scroll
// them away; once the answer is taken the screen shows again what it showed
// before the question, so only what the caller prints then stays.
template<typename Ask>
auto askLeavingScreenAsItWas(Screen& screen, Ask ask)
{
    auto const before = std::make_unique<Screen>(screen);
    auto answer = ask();
    screen.restorePicture(*before);
    return answer;
}

}
