#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel::Characters
{

class Character;

// A speech box: who speaks (name and portrait) and what they say.
class CharacterMessage : public Engine::Component
{
public:
    Engine::GameObject* characterHolder = nullptr;
    Engine::Text* characterName = nullptr;
    Engine::Image* characterPicture = nullptr;
    Engine::Text* characterMessage = nullptr;
    Character* character = nullptr; // shown at start; may be none

    void Start() override { SetCharacter(character); }
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // A missing character leaves the box as it is.
    void SetCharacter(const Character* speaker);
    void SetMessage(const std::string& message, const Character* speaker);
    void SetMessage(const std::string& message);
};

} // namespace Varnel::Characters
