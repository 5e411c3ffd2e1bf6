#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "game/ui/CharacterName.h"

namespace Varnel::Characters
{

// A named member of the cast who speaks in message boxes.
class Character : public Engine::DataAsset
{
public:
    std::string m_Title;
    std::string m_Id;
    std::string m_FullId;
    CharacterName characterName = CharacterName::Atlas;
    std::string picture; // portrait sprite name
    Engine::Color Shade = Engine::Color::White();

    const std::string& Id() const { return m_Id; }
    // "ATLAS (SQUADRON LEADER)": upper-case name and title.
    std::string ToString() const;
};

} // namespace Varnel::Characters
