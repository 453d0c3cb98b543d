/*
 * Builds the table that leads a local byte back to its code page 437 byte by reversing the showing
 * table, once, when the object is made. The static makers differ only in the codeset name they
 * pass on.
 */
#include "frontends/terminal/character_set.h"

#include "console/cp437.h"
#include "platform/locale_codeset.h"

namespace frontends::terminal {

CharacterSet::CharacterSet(platform::Cp437Showing const& shown) : shown_ {shown}
{
    // In UTF-8 the table stays all 0, and byteFrom gives nullopt for every byte.
    if (shown_.isUtf8())
        return;
    // A character written as one byte beyond ASCII is read back from it; a
    // stand-in is read as itself.
    for (int byte = 128; byte < 256; ++byte) {
        std::string_view const bytes = shown_.bytesOf(static_cast<unsigned char>(byte));
        // In Latin-1, 0x81 is shown as 0xfc, so entry 0xfc becomes 0x81. Only values from 128 are
        // stored, which leaves 0 free to mean none.
        if (bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 128)
            fromLocal_[static_cast<unsigned char>(bytes[0])] = static_cast<unsigned char>(byte);
    }
}

CharacterSet CharacterSet::utf8()
{
    return named(std::string {platform::utf8Codeset});
}

CharacterSet CharacterSet::named(std::string const& name)
{
    return CharacterSet {platform::Cp437Showing::inCodeset(name, platform::StandIns::Drawing)};
}

CharacterSet CharacterSet::ofLocale()
{
    return named(platform::localeCodeset());
}

std::optional<unsigned char> CharacterSet::byteFrom(unsigned char localByte) const
{
    if (fromLocal_[localByte] == 0)
        return std::nullopt;
    return fromLocal_[localByte];
}

}
