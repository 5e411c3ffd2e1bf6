/*
 * Builds the upper-case caption of a speaker from an enum name and an authored title.
 */
#include "game/ui/Character.h"
#include "engine/core/TextCase.h"

#include <algorithm>
#include <cctype>

namespace Varnel::Characters
{

const char* ToString(CharacterName name)
{
    switch (name)
    {
    case CharacterName::Atlas:
        return "Atlas";
    case CharacterName::Castor:
        return "Castor";
    case CharacterName::Halley:
        return "Halley";
    case CharacterName::Jean:
        return "Jean";
    case CharacterName::Nash:
        return "Nash";
    case CharacterName::Rigel:
        return "Rigel";
    case CharacterName::Vega:
        return "Vega";
    }
    // A value that matches no enumerator ends here, so the result is never null.
    return "?";
}

std::string Character::ToString() const
{
    // The qualifier is needed: the bare name would find this member, which takes no argument.
    return Engine::ToUpper(Characters::ToString(characterName)) + " (" + Engine::ToUpper(m_Title) + ")";
}

} // namespace Varnel::Characters
