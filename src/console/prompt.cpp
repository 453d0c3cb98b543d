#include "console/prompt.h"

#include "console/line_editor.h"
#include "console/reply.h"

namespace console {

namespace {

template<typename Parse>
auto askUntilAccepted(Typing typing, std::string_view prompt, Parse parse)
{
    Screen& screen = typing.screen;
    for (;;) {
        screen.printText(prompt, LineEnd::No);
        screen.printText("? ", LineEnd::No);
        if (auto reply = parse(editLine(typing)))
            return *reply;
        if (screen.cursor().column != 1)
            screen.printText("", LineEnd::Yes);
        screen.printText("Redo from start", LineEnd::Yes);
    }
}

}

std::string promptText(Typing typing, std::string_view prompt)
{
    return askUntilAccepted(typing, prompt, parseTextReply);
}

float promptNumber(Typing typing, std::string_view prompt)
{
    return askUntilAccepted(typing, prompt, parseNumberReply);
}

}
