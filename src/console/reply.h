#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace console {

// A typed reply read as one text item: blanks and tabs before it are skipped;
// a reply opening with a double quote is the text up to the next quote, with
// only blanks after it; otherwise the text runs to the end of the line, without
// trailing blanks, and holds no comma. nullopt for a reply to refuse.
std::optional<std::string> parseTextReply(std::string_view line);

// A typed reply read as one number, blanks around it allowed; an empty reply
// is 0. nullopt for a reply to refuse.
std::optional<float> parseNumberReply(std::string_view line);

}
