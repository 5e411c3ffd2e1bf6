#include "game/ui/Character.h"

#include <algorithm>
#include <cctype>

namespace Varnel::Characters
{

namespace
{
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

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
    return "?";
}

std::string Character::ToString() const
{
    return Upper(Characters::ToString(characterName)) + " (" + Upper(m_Title) + ")";
}

} // namespace Varnel::Characters
