/*
 * Prints a question, has one line typed and repeats both until a parser accepts the line. The
 * public functions share that loop and differ in the editor and parser they pass; an editor that
 * yields no line ends it without a reply.
 */
#include "console/prompt.h"

#include "console/line_editor.h"
#include "console/reply.h"

namespace console {

namespace {

// Asks until `parse` takes the reply `edit` reads; nullopt as soon as `edit`
// gives none.
template<typename Edit, typename Parse>
auto askUntilAccepted(Typing typing, std::string_view prompt, Edit edit, Parse parse)
    -> std::optional<typename decltype(parse(std::string {}))::value_type>
{
    Screen& screen = typing.screen;
    for (;;) {
        screen.printText(prompt, LineEnd::No);
        screen.printText("? ", LineEnd::No);
        std::optional<std::string> const typed = edit(typing);
        if (!typed)
            return std::nullopt;
        if (auto reply = parse(*typed))
            return *reply;
        // The message gets a row of its own; with the cursor already in column 1, a line end here
        // would leave an empty row.
        if (screen.cursor().column != 1)
            screen.printText("", LineEnd::Yes);
        screen.printText("Redo from start", LineEnd::Yes);
    }
}

// The optional fits editLine to the loop; promptText and promptNumber dereference the loop's
// result unchecked, so this must give a line every time.
std::optional<std::string> alwaysAReply(Typing typing)
{
    return editLine(typing);
}

}

std::string promptText(Typing typing, std::string_view prompt)
{
    return *askUntilAccepted(typing, prompt, alwaysAReply, parseTextReply);
}

std::optional<std::string> promptTextOrLeave(Typing typing, std::string_view prompt)
{
    return askUntilAccepted(typing, prompt, editLineOrLeave, parseTextReply);
}

float promptNumber(Typing typing, std::string_view prompt)
{
    return *askUntilAccepted(typing, prompt, alwaysAReply, parseNumberReply);
}

}
